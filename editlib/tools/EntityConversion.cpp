/*
 * Offers the convertible places in a document one after another and replaces those that the answer
 * agrees to. Convert runs the questions and the edits for both directions; the finder it is given,
 * NextCharacter or NextEntity, only looks at one line and says what to put where. All replacements
 * of a run form one undo step. The table from names to bytes is built on the first lookup and
 * kept.
 */
#include "editlib/tools/EntityConversion.h"

#include "platform/base/CodePage.h"

#include <map>

namespace {

struct TConversion {
    // This and the length count bytes in the document's code page.
    int column;
    int length;
    std::string replacement;
};

/// The first conversion in a line at or after a column.
using TConversionFinder = std::optional<TConversion> (*)(std::string_view line, int from, TCodePage codePage);

using TEntityTable = std::map<std::string, char, std::less<>>;

TEntityTable MakeEntityTable()
{
    // Older pages spell the ligature so, and give the first capital letters by number.
    TEntityTable table = {{"&Aelig;", '\xC6'}};
    for (int code = 192; code <= 209; ++code)
        table["&#" + std::to_string(code) + ";"] = static_cast<char>(code);
    for (int code = 0; code < 256; ++code)
        table[EntityOfByte(static_cast<char>(code))] = static_cast<char>(code);
    table.erase("");
    return table;
}

std::optional<char> CharForEntityName(std::string_view name)
{
    static const TEntityTable EntityTable = MakeEntityTable();
    const auto found = EntityTable.find(name);
    return found == EntityTable.end() ? std::nullopt : std::optional(found->second);
}

/// In UTF-8 the same characters are offered as in Windows-1252: those from code 161 to 255.
std::optional<TConversion> NextCharacter(std::string_view line, int from, TCodePage codePage)
{
    for (int column = from; column < std::ssize(line);) {
        const TDecoded decoded = DecodeCharacter(line, column, codePage);
        // Windows-1252 and Unicode agree from 161 to 255, so in either code page the code serves
        // as the byte to look up. In UTF-8 the bytes C3 A9 decode to 233 with length 2.
        const char32_t code =
            codePage == TCodePage::Windows1252 ? static_cast<unsigned char>(line[column]) : decoded.character;
        if (code > 160 && code <= 0xFF) {
            if (std::string entity = EntityOfByte(static_cast<char>(code)); !entity.empty())
                return TConversion{column, decoded.length, std::move(entity)};
        }
        column += decoded.length;
    }
    return std::nullopt;
}

std::optional<TConversion> NextEntity(std::string_view line, int from, TCodePage codePage)
{
    constexpr size_t longestEntity = 8;
    for (size_t at = line.find('&', from); at != std::string_view::npos; at = line.find('&', at + 1)) {
        const std::string_view start = line.substr(at, longestEntity);
        // With no ";" within the 8 bytes, npos + 1 wraps to 0 and the name is empty, which the
        // table must not hold. In "&Aelig;x" the ";" is at 6, so the name has 7 bytes.
        const std::string_view name = start.substr(0, start.find(';') + 1);
        if (const std::optional<char> character = CharForEntityName(name))
            return TConversion{static_cast<int>(at), static_cast<int>(name.size()),
                               ToCodePage(std::string(1, *character), codePage)};
    }
    return std::nullopt;
}

bool Convert(TEditor& editor, const TAsk& ask, TConversionFinder findNext)
{
    TDocument& document = editor.Document();
    const auto step = document.UndoStep();
    std::optional<TReply> reply;
    for (int line = 0; line < document.Lines().Count() && reply != TReply::Cancel; ++line) {
        int column = 0;
        while (const std::optional<TConversion> found =
                   findNext(document.Lines()[line], column, document.CodePage())) {
            const TTextPos start = document.At(line, found->column);
            editor.Select({start, start + found->length}, start);
            reply = ask("Replace " + editor.SelectedText() + " with " + found->replacement + " ?");
            if (reply == TReply::Cancel)
                break;
            if (reply == TReply::Yes)
                editor.Replace(found->replacement);
            // Going on behind the selection keeps new or refused text from being offered again.
            column = editor.Selection().Last().Column();
        }
    }
    editor.SetCaret(document.At(0, 0));
    // Tells whether a question was asked, not whether anything was replaced.
    return reply.has_value();
}

} // namespace

bool ConvertCharsToEntities(TEditor& editor, const TAsk& ask)
{
    return Convert(editor, ask, NextCharacter);
}

bool ConvertEntitiesToChars(TEditor& editor, const TAsk& ask)
{
    return Convert(editor, ask, NextEntity);
}
