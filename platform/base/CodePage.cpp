/*
 * Converts text between UTF-8 and Windows-1252, checks and measures UTF-8, and names characters as
 * HTML entities. Utf8Length is the base of the UTF-8 side: it accepts or rejects one character,
 * and validation, decoding and stepping back to a character's start rest on it. SkipAscii lets the
 * scans pass quickly over plain stretches. Characters that have no byte in Windows-1252 are
 * written as numeric entities, so encoding does not drop them. Text that is not valid UTF-8 is
 * generally taken to be Windows-1252 already.
 */
#include "platform/base/CodePage.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

/// The bytes 0x80 to 0x9F; all others equal their code point. The five unassigned ones keep their own
/// number, so that they survive a trip through the clipboard.
constexpr std::u16string_view HighControls = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// ByteToUnicode indexes this table with the byte minus 0x80, and EncodeCharacter turns an index
// back into a byte, so a missing or extra entry would shift the mapping.
static_assert(HighControls.size() == 32);

/// The codes 192 to 255.
constexpr std::array<std::string_view, 64> LetterNames = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil", //
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",   //
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  "",       //
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",  //
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil", //
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",   //
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "",       //
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml"};

std::string NumericEntity(char32_t code)
{
    return "&#" + std::to_string(static_cast<unsigned>(code)) + ";";
}

/// Removes the first character from a text that is not empty. Gives nothing when it is not UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text)
{
    // On failure the text is left as it was, so the caller must step over the bad byte itself, as
    // FirstCharacters does, or it would never advance.
    const int length = Utf8Length(text);
    if (length == 0)
        return std::nullopt;
    const char32_t character = DecodeCharacter(text, 0, TCodePage::Utf8).character;
    text.remove_prefix(length);
    return character;
}

/// Where the first byte at or after `at` lies that is not ASCII, or the end. Pages are mostly ASCII, so this
/// looks at eight bytes at a time.
size_t SkipAscii(std::string_view text, size_t at)
{
    // The top bit of each of the eight bytes. A byte is ASCII exactly when that bit is clear, so
    // one test covers the whole word.
    constexpr std::uint64_t highBits = 0x8080808080808080;
    for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        // Copied rather than read through a cast pointer, since the position need not be aligned
        // for a 64-bit read.
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & highBits) != 0)
            break;
    }
    // Finds the exact byte within the word that stopped the loop above, and also covers a tail
    // shorter than eight bytes.
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

} // namespace

char16_t ByteToUnicode(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    // Byte 0x80 gives U+20AC, the unassigned 0x81 gives U+0081, and 0xE9 stays U+00E9.
    return code >= 0x80 && code < 0xA0 ? HighControls[code - 0x80] : code;
}

std::string EncodeCharacter(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return {static_cast<char>(character)};
    // The reverse of ByteToUnicode: U+20AC is found at index 0 and becomes byte 0x80. What is not
    // in the table, such as U+03A9, ends up as "&#937;".
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == character)
            return {static_cast<char>(0x80 + i)};
    }
    return NumericEntity(character);
}

std::string EncodeDocumentText(std::string_view text)
{
    // Bytes that are not UTF-8 are returned unchanged, as text already in the document's code
    // page. Past this check TakeCharacter gives a character on every round, which the dereference
    // below relies on.
    if (!IsUtf8(text))
        return std::string(text);
    std::string bytes;
    while (!text.empty())
        bytes += EncodeCharacter(*TakeCharacter(text));
    return bytes;
}

std::string ToCodePage(std::string_view text, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return EncodeDocumentText(text);
    // Either way the result is UTF-8: valid text is copied, and anything else is read as
    // Windows-1252.
    return IsUtf8(text) ? std::string(text) : FromCodePage(text, TCodePage::Windows1252);
}

std::string FromCodePage(std::string_view bytes, TCodePage codePage)
{
    // Valid UTF-8 needs no work. Other bytes are decoded one character at a time and written anew.
    if (codePage == TCodePage::Utf8 && IsUtf8(bytes))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const TDecoded decoded = DecodeCharacter(bytes, at, codePage);
        text += Utf8Of(decoded.character);
        at += decoded.length;
    }
    return text;
}

std::string Utf8Of(char32_t character)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80)
        return {byte(character)};
    if (character < 0x800)
        return {byte(0xC0 | character >> 6), byte(0x80 | (character & 0x3F))};
    if (character < 0x10000)
        return {byte(0xE0 | character >> 12), byte(0x80 | (character >> 6 & 0x3F)),
                byte(0x80 | (character & 0x3F))};
    // The lead byte tells the length and each further byte carries six bits. In the three-byte
    // case above, U+20AC becomes E2 82 AC.
    return {byte(0xF0 | character >> 18), byte(0x80 | (character >> 12 & 0x3F)),
            byte(0x80 | (character >> 6 & 0x3F)), byte(0x80 | (character & 0x3F))};
}

bool IsUtf8(std::string_view text)
{
    for (size_t at = SkipAscii(text, 0); at < text.size(); at = SkipAscii(text, at)) {
        const int length = Utf8Length(text.substr(at));
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool IsAscii(std::string_view text)
{
    return SkipAscii(text, 0) == text.size();
}

// Measures only the first character. Gives 0 for empty text, a sequence cut short, or one that is
// malformed, so callers must handle 0 before advancing by the result.
int Utf8Length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    const int length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || std::ssize(text) < length)
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    // For example, E0 9F BF would spell U+07FF, which fits in two bytes, so after E0 the second
    // byte starts at A0. ED A0 80 would be the surrogate U+D800, so after ED it stops at 9F.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

size_t CharacterStart(std::string_view text, size_t at, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252 || at >= text.size() || (text[at] & 0xC0) != 0x80)
        return at;
    for (size_t back = 1; back <= 3 && back <= at; ++back) {
        const auto byte = static_cast<unsigned char>(text[at - back]);
        // The lead byte found must really reach as far as `at`. In E2 82 AC, position 2 leads back
        // to 0, since length 3 exceeds the 2 steps taken. A stray continuation byte after a
        // shorter character stays a character of its own.
        if ((byte & 0xC0) != 0x80)
            return Utf8Length(text.substr(at - back)) > static_cast<int>(back) ? at - back : at;
    }
    return at;
}

TDecoded DecodeOtherCharacter(std::string_view text, size_t at, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return {ByteToUnicode(text[at]), 1};
    const int length = Utf8Length(text.substr(at));
    // A malformed byte becomes one replacement character of length 1, so a loop over the text
    // still moves on.
    if (length == 0)
        return {U'\uFFFD', 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    // The mask strips the length marker from the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. E2 82 AC starts with 2, then becomes 0x82 and finally 0x20AC.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int next = 1; next < length; ++next)
        character = character << 6 | (text[at + next] & 0x3F);
    return {character, length};
}

size_t CharacterCount(std::string_view text, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return text.size();
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        const size_t ascii = SkipAscii(text, at);
        count += ascii - at;
        at = ascii;
        // Leaves before the loop's own increment, which stands for the non-ASCII character stepped
        // over below. Text ending in ASCII would otherwise count one too many.
        if (at == text.size())
            break;
        at += CharacterLength(text, at, codePage);
    }
    return count;
}

size_t PrefixLength(std::string_view text, size_t count, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return std::min(count, text.size());
    size_t at = 0;
    // Stops at the end of the text, so a count that is too large gives the whole length.
    for (; count > 0 && at < text.size(); --count)
        at += CharacterLength(text, at, codePage);
    return at;
}

void TUtf8Watch::Add(std::string_view bytes)
{
    const size_t firstOther = SkipAscii(bytes, 0);
    // Once a piece has proved invalid the verdict stays. Each piece is checked by itself, so a
    // character split between two calls counts as invalid.
    if (!FIsValid || firstOther == bytes.size())
        return;
    // Valid UTF-8 that holds a byte beyond ASCII holds a multi-byte character.
    FIsValid = ::IsUtf8(bytes.substr(firstOther));
    FHasMultiByte = true;
}

std::string FirstCharacters(std::string_view text, size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        // A byte that is not valid UTF-8 counts as one character and is kept in the result.
        if (!TakeCharacter(rest))
            rest.remove_prefix(1);
    }
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string EntityOfByte(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    switch (code) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '"': return "&quot;";
    case ' ': return "&nbsp;";
    case '-': return "&shy;";
    case 169: return "&copy;";
    case 174: return "&reg;";
    }
    // An empty result means that there is no entity for the byte.
    if (code <= 160)
        return {};
    if (code < 192)
        return NumericEntity(code);
    const std::string name(LetterNames[code - 192]);
    // The codes 215 and 247 have no name in the table and also give an empty result. Code 233 is
    // entry 41 and gives "&eacute;".
    return name.empty() ? name : "&" + name + ";";
}
