// What a page's own bytes say of its code page, read the way a browser reads them: a byte order mark, or a
// prescan of the markup for a <meta> charset, which skips comments and reads attributes as a tag's.

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

/// The first place from `at` on that holds no space, or the text's end.
size_t SkipSpaces(std::string_view text, size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool StartsWithIgnoringCase(std::string_view text, size_t at, std::string_view start)
{
    return at <= text.size() && EqualsIgnoringCase(text.substr(at, start.size()), start);
}

/// The labels of the encodings that browsers know, in order: those that they read as UTF-8, and all others.
// clang-format off
constexpr std::string_view Utf8Labels[] = {
    "csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicode-1-1-utf-8", "unicode11utf8",
    "unicode20utf8", "unicodefeff", "unicodefffe", "utf-16", "utf-16be", "utf-16le", "utf-8", "utf8",
    "x-unicode20utf8"};
constexpr std::string_view OtherLabels[] = {
    "866", "ansi_x3.4-1968", "arabic", "ascii", "asmo-708", "big5", "big5-hkscs", "chinese", "cn-big5",
    "cp1250", "cp1251", "cp1252", "cp1253", "cp1254", "cp1255", "cp1256", "cp1257", "cp1258", "cp819",
    "cp866", "csbig5", "cseuckr", "cseucpkdfmtjapanese", "csgb2312", "csibm866", "csiso2022jp",
    "csiso2022kr", "csiso58gb231280", "csiso88596e", "csiso88596i", "csiso88598e", "csiso88598i",
    "csisolatin1", "csisolatin2", "csisolatin3", "csisolatin4", "csisolatin5", "csisolatin6", "csisolatin9",
    "csisolatinarabic", "csisolatincyrillic", "csisolatingreek", "csisolatinhebrew", "cskoi8r",
    "csksc56011987", "csmacintosh", "csshiftjis", "cyrillic", "dos-874", "ecma-114", "ecma-118", "elot_928",
    "euc-jp", "euc-kr", "gb18030", "gb2312", "gb_2312", "gb_2312-80", "gbk", "greek", "greek8", "hebrew",
    "hz-gb-2312", "ibm819", "ibm866", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-jp", "iso-2022-kr",
    "iso-8859-1", "iso-8859-10", "iso-8859-11", "iso-8859-13", "iso-8859-14", "iso-8859-15", "iso-8859-16",
    "iso-8859-2", "iso-8859-3", "iso-8859-4", "iso-8859-5", "iso-8859-6", "iso-8859-6-e", "iso-8859-6-i",
    "iso-8859-7", "iso-8859-8", "iso-8859-8-e", "iso-8859-8-i", "iso-8859-9", "iso-ir-100", "iso-ir-101",
    "iso-ir-109", "iso-ir-110", "iso-ir-126", "iso-ir-127", "iso-ir-138", "iso-ir-144", "iso-ir-148",
    "iso-ir-149", "iso-ir-157", "iso-ir-58", "iso8859-1", "iso8859-10", "iso8859-11", "iso8859-13",
    "iso8859-14", "iso8859-15", "iso8859-2", "iso8859-3", "iso8859-4", "iso8859-5", "iso8859-6", "iso8859-7",
    "iso8859-8", "iso8859-9", "iso88591", "iso885910", "iso885911", "iso885913", "iso885914", "iso885915",
    "iso88592", "iso88593", "iso88594", "iso88595", "iso88596", "iso88597", "iso88598", "iso88599",
    "iso_8859-1", "iso_8859-15", "iso_8859-1:1987", "iso_8859-2", "iso_8859-2:1987", "iso_8859-3",
    "iso_8859-3:1988", "iso_8859-4", "iso_8859-4:1988", "iso_8859-5", "iso_8859-5:1988", "iso_8859-6",
    "iso_8859-6:1987", "iso_8859-7", "iso_8859-7:1987", "iso_8859-8", "iso_8859-8:1988", "iso_8859-9",
    "iso_8859-9:1989", "koi", "koi8", "koi8-r", "koi8-ru", "koi8-u", "koi8_r", "korean", "ks_c_5601-1987",
    "ks_c_5601-1989", "ksc5601", "ksc_5601", "l1", "l2", "l3", "l4", "l5", "l6", "l9", "latin1", "latin2",
    "latin3", "latin4", "latin5", "latin6", "logical", "mac", "macintosh", "ms932", "ms_kanji",
    "replacement", "shift-jis", "shift_jis", "sjis", "sun_eu_greek", "tis-620", "us-ascii", "visual",
    "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254", "windows-1255",
    "windows-1256", "windows-1257", "windows-1258", "windows-31j", "windows-874", "windows-949", "x-cp1250",
    "x-cp1251", "x-cp1252", "x-cp1253", "x-cp1254", "x-cp1255", "x-cp1256", "x-cp1257", "x-cp1258",
    "x-euc-jp", "x-gbk", "x-mac-cyrillic", "x-mac-roman", "x-mac-ukrainian", "x-sjis", "x-user-defined",
    "x-x-big5"};
// clang-format on
static_assert(std::ranges::is_sorted(Utf8Labels) && std::ranges::is_sorted(OtherLabels));

/// The code page that a label stands for, when it names an encoding that browsers know. Browsers read a page
/// labelled UTF-16 as UTF-8, since the label's own bytes could not have been read otherwise; every other
/// encoding is read here as Windows-1252, the one other code page of a document. Nothing for a label that
/// names no encoding, such as "utf-7", "none" or an empty one: browsers skip such a meta.
std::optional<TCodePage> CodePageOfLabel(std::string_view label)
{
    while (!label.empty() && IsSpace(label.front()))
        label.remove_prefix(1);
    while (!label.empty() && IsSpace(label.back()))
        label.remove_suffix(1);
    const std::string lower = LowerCase(label);
    if (std::ranges::binary_search(Utf8Labels, std::string_view(lower)))
        return TCodePage::Utf8;
    if (std::ranges::binary_search(OtherLabels, std::string_view(lower)))
        return TCodePage::Windows1252;
    return std::nullopt;
}

/// The charset named inside a content attribute such as "text/html; charset=utf-8", which is in lower case.
std::optional<std::string> CharsetInContent(std::string_view content)
{
    for (size_t at = 0;;) {
        const size_t found = content.find("charset", at);
        if (found == std::string_view::npos)
            return std::nullopt;
        at = SkipSpaces(content, found + 7);
        if (at == content.size() || content[at] != '=')
            continue;
        at = SkipSpaces(content, at + 1);
        if (at < content.size() && (content[at] == '"' || content[at] == '\'')) {
            const size_t end = content.find(content[at], at + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            return std::string(content.substr(at + 1, end - at - 1));
        }
        const size_t end = std::min(content.find_first_of(" \t\n\f\r;", at), content.size());
        return std::string(content.substr(at, end - at));
    }
}

struct TAttribute {
    std::string name;
    std::string value;
};

/// Reads the markup from the start, one construct at a time. Every construct ends inside the text or the
/// prescan ends where it begins, unfinished.
class TPrescan {
public:
    /// A browser looks at the first 1,024 bytes before it parses, and while it parses the head it still
    /// honours a <meta> there.
    static constexpr size_t Prescanned = 1024;

    explicit TPrescan(std::string_view bytes) : FBytes(bytes) {}

    TDeclaration Run()
    {
        while (FAt < FBytes.size()) {
            if (FAt >= Prescanned && !FInHead)
                return {std::nullopt, true, FAt};
            if (FAt >= Prescanned && FAt < FRawTextEnd) {
                if (FRawTextEnd == std::string_view::npos)
                    return {std::nullopt, false};
                FAt = FRawTextEnd;
                continue;
            }
            if (FBytes[FAt] != '<') {
                const size_t text = FAt;
                FAt = std::min(FBytes.find('<', FAt), FBytes.size());
                // Text outside a tag means that the body has begun.
                const bool isBlank =
                    FBytes.substr(text, FAt - text).find_first_not_of(" \t\n\f\r") == std::string_view::npos;
                FInHead = FInHead && (isBlank || text < FRawTextEnd);
                continue;
            }
            const std::optional<std::optional<TCodePage>> read = ReadConstruct();
            if (!read)
                return {std::nullopt, false};
            if (*read)
                return {*read, true, FAt};
        }
        return {std::nullopt, FBytes.size() >= Prescanned && !FInHead, FBytes.size()};
    }

private:
    /// Nothing when the construct runs beyond the text; else the code page that it declares, if any.
    std::optional<std::optional<TCodePage>> ReadConstruct()
    {
        using TResult = std::optional<std::optional<TCodePage>>;
        const TResult none = std::optional<TCodePage>();
        if (FBytes.substr(FAt).starts_with("<!--")) {
            // "<!-->" is a whole comment: its "--" may be the opening one.
            const size_t end = FBytes.find("-->", FAt + 2);
            if (end == std::string_view::npos)
                return std::nullopt;
            FAt = end + 3;
            return none;
        }
        if (FAt == 0 && StartsWithIgnoringCase(FBytes, 0, "<?xml"))
            return ReadXmlDeclaration();
        if (StartsWithIgnoringCase(FBytes, FAt, "<meta") && FAt + 5 < FBytes.size() &&
            (IsSpace(FBytes[FAt + 5]) || FBytes[FAt + 5] == '/'))
            return ReadMeta();
        const bool isEndTag = FBytes.substr(FAt).starts_with("</");
        const size_t nameAt = FAt + (isEndTag ? 2 : 1);
        if (nameAt < FBytes.size() && IsLetter(FBytes[nameAt]))
            return ReadTag(isEndTag, nameAt) ? none : TResult();
        if (nameAt < FBytes.size() && (FBytes[FAt + 1] == '!' || FBytes[FAt + 1] == '?' || isEndTag)) {
            const size_t end = FBytes.find('>', FAt);
            if (end == std::string_view::npos)
                return std::nullopt;
            FAt = end + 1;
            return none;
        }
        if (nameAt >= FBytes.size())
            return std::nullopt;
        ++FAt;
        return none;
    }

    std::optional<std::optional<TCodePage>> ReadMeta()
    {
        FAt += 5;
        std::vector<std::string> names;
        bool isContentType = false;
        std::optional<bool> needsPragma;
        std::optional<std::string> charset;
        for (;;) {
            const std::optional<std::optional<TAttribute>> attribute = ReadAttribute();
            if (!attribute)
                return std::nullopt;
            if (!*attribute)
                break;
            const auto& [name, value] = **attribute;
            if (std::ranges::find(names, name) != names.end())
                continue;
            names.push_back(name);
            if (name == "http-equiv") {
                isContentType = isContentType || value == "content-type";
            } else if (name == "content" && !charset) {
                if ((charset = CharsetInContent(value)))
                    needsPragma = true;
            } else if (name == "charset") {
                charset = value;
                needsPragma = false;
            }
        }
        ++FAt; // the ">"
        if (!needsPragma || (*needsPragma && !isContentType) || !charset)
            return std::optional<TCodePage>();
        return CodePageOfLabel(*charset);
    }

    /// An XML declaration's encoding, when it is UTF-8, settles it too. Any other is left to the markup,
    /// as a browser reads an HTML page that begins with one.
    std::optional<std::optional<TCodePage>> ReadXmlDeclaration()
    {
        const size_t end = FBytes.find("?>", FAt);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string declaration = LowerCase(FBytes.substr(0, end));
        FAt = end + 2;
        const size_t encoding = declaration.find("encoding");
        if (encoding == std::string::npos)
            return std::optional<TCodePage>();
        size_t at = declaration.find_first_not_of(" \t\r\n", encoding + 8);
        if (at == std::string::npos || declaration[at] != '=')
            return std::optional<TCodePage>();
        at = declaration.find_first_not_of(" \t\r\n", at + 1);
        if (at == std::string::npos || (declaration[at] != '"' && declaration[at] != '\''))
            return std::optional<TCodePage>();
        const size_t close = declaration.find(declaration[at], at + 1);
        if (close == std::string::npos)
            return std::optional<TCodePage>();
        const std::optional<TCodePage> codePage = CodePageOfLabel(declaration.substr(at + 1, close - at - 1));
        return codePage == TCodePage::Utf8 ? codePage : std::optional<TCodePage>();
    }

    /// False when the tag runs beyond the text.
    bool ReadTag(bool isEndTag, size_t nameAt)
    {
        const size_t nameEnd = std::min(FBytes.find_first_of(" \t\n\f\r>", nameAt), FBytes.size());
        if (nameEnd == FBytes.size())
            return false;
        const std::string name = LowerCase(FBytes.substr(nameAt, nameEnd - nameAt));
        FAt = nameEnd;
        for (;;) {
            const std::optional<std::optional<TAttribute>> attribute = ReadAttribute();
            if (!attribute)
                return false;
            if (!*attribute)
                break;
        }
        ++FAt; // the ">"
        if (FAt <= FRawTextEnd)
            return true; // text, as far as the head is concerned
        NoteHead(isEndTag, name);
        if (isEndTag || !IsRawText(name))
            return true;
        // A script's or a title's text is no markup, even where it looks like a <meta>; but within the
        // prescanned bytes a browser reads it as markup all the same.
        const size_t end = EndOfRawText(name);
        if (FAt < Prescanned) {
            FRawTextEnd = end;
            return true;
        }
        FAt = end;
        return end != std::string_view::npos;
    }

    /// Whether the head goes on after this tag: the head holds only these, and ends with its end tag.
    void NoteHead(bool isEndTag, std::string_view name)
    {
        static constexpr std::array<std::string_view, 10> inHead = {
            "html", "head", "meta", "title", "link", "base", "style", "script", "noscript", "template"};
        if (isEndTag)
            FInHead = FInHead && name != "head" && name != "html";
        else
            FInHead = FInHead && std::ranges::find(inHead, name) != inHead.end();
    }

    static bool IsRawText(std::string_view name)
    {
        return name == "script" || name == "style" || name == "title" || name == "textarea";
    }

    /// Where the end tag of a raw text element begins; the end of all when it has none.
    size_t EndOfRawText(std::string_view name) const
    {
        const std::string endTag = "</" + std::string(name);
        for (size_t at = FAt;; ++at) {
            at = FBytes.find("</", at);
            if (at == std::string_view::npos || StartsWithIgnoringCase(FBytes, at, endTag))
                return at;
        }
    }

    /// Nothing when the attribute runs beyond the text; an empty one at the tag's ">".
    std::optional<std::optional<TAttribute>> ReadAttribute()
    {
        while (FAt < FBytes.size() && (IsSpace(FBytes[FAt]) || FBytes[FAt] == '/'))
            ++FAt;
        if (FAt == FBytes.size())
            return std::nullopt;
        if (FBytes[FAt] == '>')
            return std::optional<TAttribute>();
        TAttribute attribute;
        for (;; ++FAt) {
            if (FAt == FBytes.size())
                return std::nullopt;
            const char c = FBytes[FAt];
            if (c == '=' && !attribute.name.empty()) {
                ++FAt;
                return ReadValue(std::move(attribute));
            }
            if (IsSpace(c))
                break;
            if (c == '/' || c == '>')
                return attribute;
            attribute.name += LowerCaseChar(c);
        }
        FAt = SkipSpaces(FBytes, FAt);
        if (FAt == FBytes.size())
            return std::nullopt;
        if (FBytes[FAt] != '=')
            return attribute;
        ++FAt;
        return ReadValue(std::move(attribute));
    }

    std::optional<std::optional<TAttribute>> ReadValue(TAttribute attribute)
    {
        FAt = SkipSpaces(FBytes, FAt);
        if (FAt == FBytes.size())
            return std::nullopt;
        if (const char quote = FBytes[FAt]; quote == '"' || quote == '\'') {
            const size_t end = FBytes.find(quote, FAt + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            attribute.value = LowerCase(FBytes.substr(FAt + 1, end - FAt - 1));
            FAt = end + 1;
            return attribute;
        }
        if (FBytes[FAt] == '>')
            return attribute;
        const size_t end = FBytes.find_first_of(" \t\n\f\r>", FAt);
        if (end == std::string_view::npos)
            return std::nullopt;
        attribute.value = LowerCase(FBytes.substr(FAt, end - FAt));
        FAt = end;
        return attribute;
    }

    std::string_view FBytes;
    size_t FAt = 0;
    bool FInHead = true;
    /// Up to here the bytes are the text of a script or the like, which is read as markup only in the
    /// prescanned bytes.
    size_t FRawTextEnd = 0;
};

/// Whether a character could stand in a text file: no NUL, no control but those of line ends and blanks, and
/// none of the noncharacters U+FFFE and U+FFFF, the first of which is a byte order mark read the wrong way.
bool IsTextCharacter(char32_t character)
{
    if (character < 0x20)
        return character >= '\t' && character <= '\r';
    return !(character >= 0x7F && character <= 0x9F) && character != 0xFFFE && character != 0xFFFF &&
           !(character >= 0xD800 && character <= 0xDFFF) && character <= 0x10FFFF;
}

/// Whether the start of a text reads as UTF-16 (units of two bytes) or UTF-32 (four) in one byte order:
/// every character up to the end of the first line is one that text holds, with its surrogates paired, and
/// the line ends as lines end in that form. A character below U+0100, such as every character of markup and a
/// line end, has NULs in its unit, while a page in a code page of one byte has NULs, if any, only here and
/// there: what does not reach a line end in the bytes looked at must have a NUL in at least one unit of
/// eight.
bool ReadsAsUnits(std::string_view start, size_t width, bool bigEndian)
{
    constexpr size_t examined = 4096;
    const size_t end = std::min(start.size(), examined) / width * width;
    const auto unitAt = [&](size_t at, bool& hasNul) {
        char32_t unit = 0;
        for (size_t i = 0; i < width; ++i) {
            const auto byte = static_cast<unsigned char>(start[at + (bigEndian ? i : width - 1 - i)]);
            unit = unit << 8 | byte;
            hasNul = hasNul || byte == 0;
        }
        return unit;
    };
    size_t units = 0;
    size_t withNul = 0;
    for (size_t at = 0; at < end; at += width, ++units) {
        bool hasNul = false;
        char32_t character = unitAt(at, hasNul);
        if (width == 2 && character >= 0xD800 && character <= 0xDBFF) {
            if (at + 2 * width > end)
                break; // its other half lies beyond what is looked at
            const char32_t low = unitAt(at += width, hasNul);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            character = 0x10000 + ((character - 0xD800) << 10) + (low - 0xDC00);
        }
        if (!IsTextCharacter(character))
            return false;
        withNul += hasNul ? 1 : 0;
        if (character == '\n')
            return true;
    }
    return withNul >= 2 && withNul * 8 >= units;
}

} // namespace

TDeclaration DeclaredCodePage(std::string_view start)
{
    if (start.starts_with(Utf8ByteOrderMark))
        return {TCodePage::Utf8, true, Utf8ByteOrderMark.size()};
    return TPrescan(start).Run();
}

bool DeclaresUtf8(std::string_view start)
{
    return DeclaredCodePage(start).codePage == TCodePage::Utf8;
}

std::optional<std::string_view> OtherUnicodeForm(std::string_view start)
{
    // UTF-32's little-endian mark begins with UTF-16's, so it is looked for first.
    if (start.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        return "UTF-32";
    if (start.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return "UTF-32";
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        return "UTF-16";
    // Without a mark, the NULs in the units show the form. UTF-32 is looked for first again, as a character
    // below U+0100 of UTF-16 in units of four bytes could read as one of UTF-32.
    for (const bool bigEndian : {false, true}) {
        if (ReadsAsUnits(start, 4, bigEndian))
            return "UTF-32";
    }
    for (const bool bigEndian : {false, true}) {
        if (ReadsAsUnits(start, 2, bigEndian))
            return "UTF-16";
    }
    return std::nullopt;
}

TCodePage CodePageOf(const TDeclaration& declaration, const TUtf8Watch& bytes)
{
    if (declaration.codePage)
        return *declaration.codePage;
    return bytes.IsUtf8() ? TCodePage::Utf8 : TCodePage::Windows1252;
}

TCodePage CodePageOfFile(std::string_view contents)
{
    TUtf8Watch watch;
    watch.Add(contents);
    return CodePageOf(DeclaredCodePage(contents), watch);
}
