// A document is bytes in a code page of its own: Windows-1252, or UTF-8. Every other text in the program is
// UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TCodePage : std::uint8_t { Windows1252, Utf8 };

/// May stand first in a UTF-8 file, to say that it is UTF-8.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

/// The character that a Windows-1252 byte stands for. No two bytes share one.
char16_t ByteToUnicode(char byte);

/// A character as it goes into a Windows-1252 document: its byte, or "&#N;" when the code page has none for
/// it.
std::string EncodeCharacter(char32_t character);

/// UTF-8 as it goes into a Windows-1252 document. A text that is not UTF-8 is taken to be Windows-1252
/// already.
std::string EncodeDocumentText(std::string_view text);

/// A text of the program (UTF-8, or else Windows-1252) as it goes into a document of this code page.
std::string ToCodePage(std::string_view text, TCodePage codePage);

/// A document's bytes as UTF-8. In a UTF-8 document a byte that begins no character gives U+FFFD.
std::string FromCodePage(std::string_view bytes, TCodePage codePage);

/// The UTF-8 of a character.
std::string Utf8Of(char32_t character);

bool IsUtf8(std::string_view text);
/// No byte beyond 127: the text reads the same in both code pages.
bool IsAscii(std::string_view text);

/// The length of the well-formed UTF-8 character at the start of a text; 0 when there is none there.
int Utf8Length(std::string_view text);

/// The length of the character that begins at a byte: in a UTF-8 document a well-formed sequence, and a
/// byte of its own for any other byte.
inline int CharacterLength(std::string_view text, size_t at, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252 || static_cast<unsigned char>(text[at]) < 0x80)
        return 1;
    const int length = Utf8Length(text.substr(at));
    return length == 0 ? 1 : length;
}

/// Where the character that holds the byte at `at` begins.
size_t CharacterStart(std::string_view text, size_t at, TCodePage codePage);

struct TDecoded {
    char32_t character;
    int length;
};

/// DecodeCharacter for what is not plain UTF-8 of up to three bytes.
TDecoded DecodeOtherCharacter(std::string_view text, size_t at, TCodePage codePage);

/// The character that begins at a byte. A byte that begins none gives U+FFFD.
inline TDecoded DecodeCharacter(std::string_view text, size_t at, TCodePage codePage)
{
    // A long line is read character by character when it is measured, and nearly all of its characters take
    // one, two or three bytes. Three may not stand for a surrogate (ED A0 to ED BF), which the lead left out
    // here might begin, or an overlong form (E0 80 to E0 9F); E0 begins the scripts of India and Thai.
    if (codePage == TCodePage::Utf8) {
        const auto byte = [&text](size_t place) {
            return place < text.size() ? static_cast<unsigned char>(text[place]) : 0;
        };
        const auto follows = [&byte](size_t place) { return (byte(place) & 0xC0) == 0x80; };
        const unsigned char lead = byte(at);
        if (lead < 0x80)
            return {lead, 1};
        if (lead >= 0xC2 && lead < 0xE0 && follows(at + 1))
            return {char32_t{lead & 0x1FU} << 6 | (byte(at + 1) & 0x3FU), 2};
        if (lead >= 0xE0 && lead < 0xF0 && lead != 0xED && (lead != 0xE0 || byte(at + 1) >= 0xA0) &&
            follows(at + 1) && follows(at + 2))
            return {char32_t{lead & 0x0FU} << 12 | (byte(at + 1) & 0x3FU) << 6 | (byte(at + 2) & 0x3FU), 3};
    }
    return DecodeOtherCharacter(text, at, codePage);
}

/// The number of characters in a text.
size_t CharacterCount(std::string_view text, TCodePage codePage);

/// The number of bytes that the first `count` characters of a text take, or all of it.
size_t PrefixLength(std::string_view text, size_t count, TCodePage codePage);

/// How far into a page a declaration is looked for. The head of any page lies within it.
inline constexpr size_t DeclarationReach = 128 * 1024;

struct TDeclaration {
    std::optional<TCodePage> codePage;
    /// No more bytes after the start could change it.
    bool isSettled = false;
    /// Of a settled one: how many bytes of the start settled it.
    size_t length = 0;
};

/// What a page's start says of its code page, read as a browser reads a page: a UTF-8 byte order mark; or
/// the first <meta> that names a charset (comments skipped, attributes read as a tag's, "charset=" inside
/// the content of an http-equiv="content-type"), in the first 1,024 bytes or later in the head; or an XML
/// declaration's encoding="utf-8". A label that browsers take for UTF-8 gives UTF-8, and any other encoding
/// Windows-1252; a meta whose label names no encoding declares nothing, and the prescan goes on.
TDeclaration DeclaredCodePage(std::string_view start);
bool DeclaresUtf8(std::string_view start);

/// "UTF-16" or "UTF-32" for a text that begins with that form's byte order mark, or without one reads as that
/// form in its first line, whatever its characters: in units of two or four bytes, in either order, each a
/// character of text, the line ended by that form's LF ("\n\0" or "\0\n" in UTF-16). Without a mark, a
/// text that holds no NUL is never taken for one.
std::optional<std::string_view> OtherUnicodeForm(std::string_view start);

/// Watches a file go by, line by line, to tell whether it is UTF-8 that holds a multi-byte character.
class TUtf8Watch {
public:
    void Add(std::string_view bytes);
    bool IsUtf8() const { return FIsValid && FHasMultiByte; }

private:
    bool FIsValid = true;
    bool FHasMultiByte = false;
};

/// The code page of a page: what its start declares; else UTF-8 when its bytes are UTF-8 and hold a
/// multi-byte character; Windows-1252 otherwise.
TCodePage CodePageOf(const TDeclaration& declaration, const TUtf8Watch& bytes);
TCodePage CodePageOfFile(std::string_view contents);

/// The start of a UTF-8 text, never cut inside a character.
std::string FirstCharacters(std::string_view text, size_t count);

/// The HTML entity for a Windows-1252 byte: "&lt;", "&eacute;", "&#161;". A blank gives "&nbsp;" and a
/// hyphen "&shy;". Empty for all other ASCII, for the codes 128 to 160, and for the multiplication and
/// division signs.
std::string EntityOfByte(char byte);
