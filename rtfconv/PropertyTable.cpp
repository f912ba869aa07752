/*
 * Builds the table that says how each property is applied and which field of a group it is kept
 * in. Every row that stores a value has its own instance of Store, so the caller goes through a
 * plain function pointer and needs to know neither the record nor the type of the field.
 */
#include "rtfconv/PropertyTable.h"

#include <type_traits>

namespace {

template <auto Record, auto Field>
void Store(SAVE& group, int val)
{
    // Picks the record within the group first, then the field within that record.
    auto& field = group.*Record.*Field;
    using TField = std::remove_reference_t<decltype(field)>;
    // A flag is on for values above zero: 1 and 5 set it, 0 and -1 clear it. Numbers and choices
    // are cast to the type of their field.
    if constexpr (std::is_same_v<TField, bool>)
        field = val > 0;
    else
        field = static_cast<TField>(val);
}

} // namespace

// The extern declaration in the header gives this constant external linkage, which a const at
// namespace scope would otherwise lack.
constexpr std::array<PROP, ipropMax> rgprop = [] {
    std::array<PROP, ipropMax> rows{};
    rows[ipropBold] = {actnByte, propChp, Store<&SAVE::chp, &CHP::fBold>};
    rows[ipropItalic] = {actnByte, propChp, Store<&SAVE::chp, &CHP::fItalic>};
    rows[ipropUnderline] = {actnByte, propChp, Store<&SAVE::chp, &CHP::fUnderline>};
    rows[ipropLeftInd] = {actnWord, propPap, Store<&SAVE::pap, &PAP::xaLeft>};
    rows[ipropRightInd] = {actnWord, propPap, Store<&SAVE::pap, &PAP::xaRight>};
    rows[ipropFirstInd] = {actnWord, propPap, Store<&SAVE::pap, &PAP::xaFirst>};
    rows[ipropCols] = {actnWord, propSep, Store<&SAVE::sep, &SEP::cCols>};
    rows[ipropPgnX] = {actnWord, propSep, Store<&SAVE::sep, &SEP::xaPgn>};
    rows[ipropPgnY] = {actnWord, propSep, Store<&SAVE::sep, &SEP::yaPgn>};
    rows[ipropXaPage] = {actnWord, propDop, Store<&SAVE::dop, &DOP::xaPage>};
    rows[ipropYaPage] = {actnWord, propDop, Store<&SAVE::dop, &DOP::yaPage>};
    rows[ipropXaLeft] = {actnWord, propDop, Store<&SAVE::dop, &DOP::xaLeft>};
    rows[ipropXaRight] = {actnWord, propDop, Store<&SAVE::dop, &DOP::xaRight>};
    rows[ipropYaTop] = {actnWord, propDop, Store<&SAVE::dop, &DOP::yaTop>};
    rows[ipropYaBottom] = {actnWord, propDop, Store<&SAVE::dop, &DOP::yaBottom>};
    rows[ipropPgnStart] = {actnWord, propDop, Store<&SAVE::dop, &DOP::pgnStart>};
    rows[ipropSbk] = {actnByte, propSep, Store<&SAVE::sep, &SEP::sbk>};
    rows[ipropPgnFormat] = {actnByte, propSep, Store<&SAVE::sep, &SEP::pgnFormat>};
    rows[ipropFacingp] = {actnByte, propDop, Store<&SAVE::dop, &DOP::fFacingp>};
    rows[ipropLandscape] = {actnByte, propDop, Store<&SAVE::dop, &DOP::fLandscape>};
    rows[ipropJust] = {actnByte, propPap, Store<&SAVE::pap, &PAP::just>};
    // These three have no store function. ecApplyPropChange must branch off on actnSpec before it
    // calls store.
    rows[ipropPard] = {actnSpec, propPap};
    rows[ipropPlain] = {actnSpec, propChp};
    rows[ipropSectd] = {actnSpec, propSep};
    rows[ipropHead] = {actnByte, propHep, Store<&SAVE::hep, &HEP::fHead>};
    rows[ipropTitle] = {actnByte, propHep, Store<&SAVE::hep, &HEP::fTitle>};
    rows[ipropRTF] = {actnByte, propHep, Store<&SAVE::hep, &HEP::fRTF>};
    return rows;
}();
