#include "platform/base/CodePage.h"

#include <array>
#include <optional>

namespace {

/// The bytes 0x80 to 0x9F; all others equal their code point. The five unassigned ones keep their own
/// number, so that they survive a trip through the clipboard.
constexpr std::u16string_view HighControls = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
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
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 0 || length > text.size() || lead > 0xF4)
        return std::nullopt;

    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    text.remove_prefix(length);
    return character;
}

} // namespace

char16_t ByteToUnicode(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 && code < 0xA0 ? HighControls[code - 0x80] : code;
}

std::string EncodeCharacter(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return {static_cast<char>(character)};
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == character)
            return {static_cast<char>(0x80 + i)};
    }
    return NumericEntity(character);
}

std::string EncodeDocumentText(std::string_view text)
{
    if (!IsUtf8(text))
        return std::string(text);
    std::string bytes;
    while (!text.empty())
        bytes += EncodeCharacter(*TakeCharacter(text));
    return bytes;
}

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        if (!TakeCharacter(text))
            return false;
    }
    return true;
}

std::string FirstCharacters(std::string_view text, size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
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
    if (code <= 160)
        return {};
    if (code < 192)
        return NumericEntity(code);
    const std::string name(LetterNames[code - 192]);
    return name.empty() ? name : "&" + name + ";";
}
