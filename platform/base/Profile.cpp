/*
 * Holds an INI-style file in memory as a list of lines, each with its text, its section and, for
 * an entry, its key and value. The constructor parses the file once; reads search that list, and
 * writes change it and note the change. The disk is touched again only by Save, which joins the
 * lines' texts. Lines that are not entries, such as comments, keep their place, so a file edited
 * by hand survives a rewrite.
 */
#include "platform/base/Profile.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <charconv>

namespace {

// Most texts are stored as they are. A value with blanks at its ends stands in quotes, and a text that would
// break the file's structure is stored percent-encoded, as %"two%0Alines".

constexpr std::string_view EscapeStart = "%\"";

// The text must be longer than the start, or a lone quote would count as both the opening and the
// closing one.
bool IsEnclosed(std::string_view text, std::string_view start)
{
    return text.size() > start.size() && text.starts_with(start) && text.ends_with('"');
}

std::string Stored(std::string_view text, std::string_view forbidden = {})
{
    const auto breaksStructure = [&](char c) {
        return c == '\r' || c == '\n' || c == '\0' || forbidden.find(c) != std::string_view::npos;
    };
    if (std::ranges::any_of(text, breaksStructure))
        return std::string(EscapeStart) + PercentEncoded(text, " /.:-_<>") + '"';
    // Text that already looks quoted or escaped gets a further pair of quotes, as Restored takes
    // one layer off: "a" is stored as ""a"" and comes back as "a".
    if (Trimmed(text) != text || IsEnclosed(text, "\"") || IsEnclosed(text, EscapeStart))
        return '"' + std::string(text) + '"';
    return std::string(text);
}

std::string Restored(std::string_view stored)
{
    stored = Trimmed(stored);
    if (IsEnclosed(stored, EscapeStart))
        return PercentDecoded(stored.substr(EscapeStart.size(), stored.size() - EscapeStart.size() - 1));
    if (IsEnclosed(stored, "\""))
        return std::string(stored.substr(1, stored.size() - 2));
    return std::string(stored);
}

} // namespace

TProfile::TProfile(TPath path, TFileAccess access) : FPath(std::move(path)), FAccess(access)
{
    const std::optional<std::string> contents = TryReadWholeFile(FPath);
    if (!contents) {
        // A missing file is simply an empty profile; one that exists but could not be read is
        // remembered, so that Save refuses to replace it.
        FUnreadable = FileExists(FPath);
        return;
    }
    // A single CR LF anywhere keeps the default line end; Save uses one line end for the whole
    // file.
    if (contents->find('\n') != std::string::npos && contents->find("\r\n") == std::string::npos)
        FLineEnd = "\n";

    std::string_view rest = *contents;
    if (rest.starts_with(Utf8ByteOrderMark)) {
        rest.remove_prefix(Utf8ByteOrderMark.size());
        FByteOrderMark = Utf8ByteOrderMark;
    }
    std::string section;
    while (!rest.empty()) {
        std::string_view taken = TakeLine(rest);
        // CRs at the end belong to the line end: a line end that a write adds after them would make them so.
        while (taken.ends_with('\r'))
            taken.remove_suffix(1);
        TLine& line = FLines.emplace_back(TLine{.text = std::string(taken)});
        const std::string_view text = Trimmed(line.text);
        const size_t equals = text.find('=');
        if (text.starts_with('[')) {
            // Without a "]", find gives npos and substr stops at the line's end, so "[abc" still
            // opens the section abc.
            section = Restored(text.substr(1, text.find(']') - 1));
        } else if (!text.starts_with(';') && equals != std::string_view::npos) {
            line.key = Restored(text.substr(0, equals));
            line.value = Restored(text.substr(equals + 1));
        }
        // Set after the header is parsed, so a header line belongs to the section it opens and is
        // erased with it.
        line.section = section;
    }
}

std::string TProfile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const
{
    const size_t index = Find(section, key);
    return index < FLines.size() ? FLines[index].value : std::string(fallback);
}

// The whole text must be a number that fits an int: "0x1F" gives 31, while "12px", "0x" and
// "0xFFFFFFFF" give the fallback. The plus sign is skipped by hand because from_chars does not
// accept one.
int TProfile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    const std::string text = LowerCase(ReadString(section, key));
    const bool isHex = text.starts_with("0x");
    const char* first = text.data() + (isHex ? 2 : text.starts_with('+') ? 1 : 0);
    const char* last = text.data() + text.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value, isHex ? 16 : 10);
    return error == std::errc() && end == last ? value : fallback;
}

bool TProfile::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

// Here "12px" gives 12. The fallback serves only a missing or empty value; text without a leading
// digit, such as "-5", gives 0, and so does a number too large for an int.
int TProfile::ReadLeadingDigits(std::string_view section, std::string_view key, int fallback) const
{
    const std::string text = ReadString(section, key);
    int number = text.empty() ? fallback : 0;
    if (!text.empty() && text.front() >= '0' && text.front() <= '9')
        std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

TStrings TProfile::ReadSectionValues(std::string_view section) const
{
    TStrings values;
    for (const TLine& line : FLines) {
        if (line.key && line.IsIn(section))
            values.push_back(line.value);
    }
    return values;
}

std::unordered_map<std::string, std::string> TProfile::ReadSection(std::string_view section) const
{
    std::unordered_map<std::string, std::string> entries;
    for (const TLine& line : FLines) {
        // try_emplace keeps the first of duplicate keys, the one that ReadString finds too. Keys
        // come out in lower case.
        if (line.key && line.IsIn(section))
            entries.try_emplace(LowerCase(*line.key), line.value);
    }
    return entries;
}

TProfile::TLine TProfile::Entry(std::string_view section, std::string_view key, std::string_view value)
{
    // A key may hold no "=", which would split the line early, nor "[" or ";", which could make it
    // a header or a comment. A value needs no such care, since the line is split at its first "=".
    return {Stored(key, "=[;") + "=" + Stored(value), std::string(section), std::string(key),
            std::string(value)};
}

void TProfile::AppendSectionHeader(std::string_view section)
{
    // The blank line counts as part of the section before it, so replacing the last section again
    // finds it still there and adds no second one.
    if (!FLines.empty() && !FLines.back().text.empty())
        FLines.push_back({.section = FLines.back().section});
    FLines.push_back({"[" + Stored(section, "]") + "]", std::string(section)});
}

void TProfile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    TLine entry = Entry(section, key, value);
    FChanged = true;
    if (const size_t index = Find(section, key); index < FLines.size()) {
        FLines[index] = std::move(entry);
        return;
    }

    // The entry goes right below the section's last entry or header, above any trailing blanks and
    // comments. A comment alone does not count: EraseSection may have left it without its header,
    // and an entry put there would be read back under another section.
    const auto last = std::find_if(FLines.rbegin(), FLines.rend(), [&](const TLine& line) {
        return line.IsIn(section) && (line.key || Trimmed(line.text).starts_with('['));
    });
    if (last != FLines.rend()) {
        FLines.insert(last.base(), std::move(entry));
        return;
    }

    AppendSectionHeader(section);
    FLines.push_back(std::move(entry));
}

void TProfile::WriteInteger(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void TProfile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

void TProfile::EraseSection(std::string_view section)
{
    // Comments stay: one at the end of a section is usually about the next.
    FChanged |= 0 < std::erase_if(FLines, [&](const TLine& line) {
                    return line.IsIn(section) && !Trimmed(line.text).starts_with(';');
                });
}

void TProfile::ReplaceSection(std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& entries)
{
    EraseSection(section);
    FChanged |= !entries.empty();
    if (entries.empty())
        return;
    // The section moves to the end of the file, even if it stood in the middle before.
    AppendSectionHeader(section);
    for (const auto& [key, value] : entries)
        FLines.push_back(Entry(section, key, value));
}

void TProfile::Save() const
{
    if (const std::optional<std::string_view> kind = NotAFileKind(FPath))
        throw TFileError::NotAFile(FPath, *kind);
    if (FUnreadable)
        throw TFileError::Writing(FPath);
    // Written back: the file keeps its bytes, and a second mark behind it must not move to the front.
    std::string contents(FByteOrderMark);
    for (const TLine& line : FLines)
        contents.append(line.text).append(FLineEnd);

    // A private profile lives in a folder of the program's own, which is made on the first write.
    std::error_code reportedByTheWrite;
    if (FAccess == TFileAccess::OwnerOnly)
        create_directories(FPath.parent_path(), reportedByTheWrite);
    WriteWholeFile(FPath, contents, FAccess);
}

// Gives the first match, or FLines.size() when there is none, which callers must check before they
// index.
size_t TProfile::Find(std::string_view section, std::string_view key) const
{
    const auto found = std::ranges::find_if(FLines, [&](const TLine& line) {
        return line.key && line.IsIn(section) && EqualsIgnoringCase(*line.key, key);
    });
    return found - FLines.begin();
}
