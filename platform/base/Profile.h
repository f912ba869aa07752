#pragma once

#include "platform/base/FileWriter.h"
#include "platform/base/Text.h"

#include <unordered_map>

/// A profile (INI) file, opened for one job: read from it, or change it and Save.
///
/// Names compare without letter case. Order, comments and unknown entries are kept. Any name or value that
/// was written reads back unchanged, and none can add a line or a section.
class TProfile {
public:
    /// A file that is missing or cannot be read counts as empty.
    explicit TProfile(TPath path, TFileAccess access = TFileAccess::Usual);

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    /// Decimal, or hexadecimal after "0x". Any other text gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    /// The leading decimal digits, as the edit windows read a number: 0 when there are none, so also after a
    /// sign or "0x". Only a missing or empty value gives the fallback.
    int ReadLeadingDigits(std::string_view section, std::string_view key, int fallback) const;
    /// The values of a section in the order of the file.
    TStrings ReadSectionValues(std::string_view section) const;
    /// The entries of a section by their names in lower case. Of two with the same name, the first counts,
    /// as for ReadString.
    std::unordered_map<std::string, std::string> ReadSection(std::string_view section) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void EraseSection(std::string_view section);
    /// Erases the section and writes these entries into it, in their order: the same as EraseSection and a
    /// WriteString for each, but in one pass however many there are.
    void ReplaceSection(std::string_view section,
                        const std::vector<std::pair<std::string, std::string>>& entries);

    /// Whether anything has been written or erased since the file was read.
    bool HasChanges() const { return FChanged; }
    /// Writes all changes at once. Throws TFileError, also rather than replace a file that it could not read.
    void Save() const;

private:
    struct TLine {
        std::string text;    ///< as it stands in the file
        std::string section; ///< the one that it opens or stands in
        std::optional<std::string> key;
        std::string value;

        bool IsIn(std::string_view name) const { return EqualsIgnoringCase(section, name); }
    };

    /// The entry's index in FLines, or the number of lines.
    size_t Find(std::string_view section, std::string_view key) const;
    static TLine Entry(std::string_view section, std::string_view key, std::string_view value);
    /// Begins a new section at the end of the file.
    void AppendSectionHeader(std::string_view section);

    TPath FPath;
    TFileAccess FAccess;
    bool FUnreadable = false;
    bool FChanged = false;
    std::string_view FLineEnd = "\r\n";
    std::string_view FByteOrderMark;
    std::vector<TLine> FLines;
};
