/*
 * Takes test characters from the Unicode data files of the system and turns them into UTF-8
 * strings. The three readers work alike: they go through a file line by line, skip comments and
 * unsuitable entries, read the hexadecimal numbers before the semicolon and encode them with
 * Utf8Of. CharactersOf goes the other way, and InUnicodeForm uses it to write a text in wider
 * units.
 */
#include "tests/support/UnicodeData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// The failure does not stop the test. Reading from the failed stream ends at once, so the callers
// return an empty list.
std::ifstream OpenDataFile(const std::string& name)
{
    std::ifstream file("/usr/share/unicode/" + name);
    if (!file)
        ADD_FAILURE() << "The Unicode data file " << name << " is missing: install unicode-data.";
    return file;
}

// Each byte after the first carries six bits. U+20AC takes three bytes: 0xE0 | 2, 0x80 | 2 and
// 0x80 | 0x2C, which is E2 82 AC.
std::string Utf8Of(char32_t character)
{
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | character >> 12);
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | character >> 18);
        text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

// The text must be whole, valid UTF-8: the length comes from the lead byte alone, and the bytes
// after it are not checked.
std::vector<char32_t> CharactersOf(const std::string& utf8)
{
    std::vector<char32_t> characters;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's share of the number. For length 3 it is 0x3F >> 2 = 0x0F,
        // so E2 gives 2.
        char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t i = 1; i < length; ++i)
            character = character << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        characters.push_back(character);
        at += length;
    }
    return characters;
}

} // namespace

// Gives one string for each script, in the order of the scripts' names because the map sorts them.
// A script with fewer than `length` characters gives a shorter string.
std::vector<std::string> LinesOfEachScript(size_t length)
{
    // "0041..005A    ; Latin # L&  [26] LATIN CAPITAL LETTER A..LATIN CAPITAL LETTER Z"
    std::map<std::string, std::string> lines;
    std::ifstream file = OpenDataFile("Scripts.txt");
    for (std::string line; std::getline(file, line);) {
        const size_t semicolon = line.find(';');
        const size_t hash = line.find('#');
        if (line.empty() || line[0] == '#' || semicolon == std::string::npos || hash == std::string::npos ||
            line.compare(hash, 4, "# Cc") == 0)
            continue;
        std::istringstream range(line.substr(0, semicolon));
        unsigned first = 0;
        unsigned last = 0;
        range >> std::hex >> first;
        // In "0041..005A" the two dots lead to the end of the range. An entry with a single number
        // has none, so `last` stays 0 and the maximum below raises it to `first`.
        if (range.get() == '.' && range.get() == '.')
            range >> std::hex >> last;
        last = std::max(first, last);
        std::istringstream nameOf(line.substr(semicolon + 1, hash - semicolon - 1));
        std::string name;
        nameOf >> name;
        // A script can have many entries in the file, so its text grows from one to the next until
        // it is long enough.
        std::string& text = lines[name];
        // Counts characters, not bytes, which differ beyond ASCII.
        for (unsigned character = first; character <= last && CharactersOf(text).size() < length; ++character)
            text += Utf8Of(character);
    }
    std::vector<std::string> result;
    for (const auto& [name, text] : lines)
        result.push_back(text);
    return result;
}

// Each entry becomes one string, even when it consists of several code points.
std::vector<std::string> EmojiOfTheTest()
{
    // "1F600                                                  ; fully-qualified     # 😀 E1.0 grinning face"
    std::vector<std::string> emoji;
    std::ifstream file = OpenDataFile("emoji/emoji-test.txt");
    for (std::string line; std::getline(file, line);) {
        const size_t semicolon = line.find(';');
        // U+200D is the zero width joiner, which binds several emoji into one. For such sequences
        // the minimally qualified spelling is taken too.
        const bool isJoined = line.substr(0, semicolon).find("200D") != std::string::npos;
        if (line.empty() || line[0] == '#' || semicolon == std::string::npos ||
            !(line.find("; fully-qualified") != std::string::npos ||
              (isJoined && line.find("; minimally-qualified") != std::string::npos)))
            continue;
        std::istringstream codes(line.substr(0, semicolon));
        std::string text;
        for (unsigned character = 0; codes >> std::hex >> character;)
            text += Utf8Of(character);
        emoji.push_back(text);
    }
    return emoji;
}

// Gives the first character of each suitable range, not the whole range.
std::vector<std::string> WideCharacters()
{
    // "3400..4DBF;W     # Lo  [6592] CJK UNIFIED IDEOGRAPH-3400..CJK UNIFIED IDEOGRAPH-4DBF"
    std::vector<std::string> wide;
    std::ifstream file = OpenDataFile("EastAsianWidth.txt");
    for (std::string line; std::getline(file, line);) {
        const size_t semicolon = line.find(';');
        const size_t hash = line.find('#');
        if (line.empty() || line[0] == '#' || semicolon == std::string::npos || hash == std::string::npos)
            continue;
        // The width is expected directly behind the semicolon, as in the line above.
        const char width = line[semicolon + 1];
        const std::string category = line.substr(hash + 2, 2);
        // Leaves out combining marks (M) and the control, format, surrogate, private use and
        // unassigned categories (C).
        if ((width != 'W' && width != 'F') || category[0] == 'M' || category[0] == 'C')
            continue;
        // stoul stops at the first dot, so "3400..4DBF" gives 0x3400.
        wide.push_back(Utf8Of(static_cast<char32_t>(std::stoul(line.substr(0, semicolon), nullptr, 16))));
    }
    return wide;
}

// A width of 2 gives UTF-16 and a width of 4 gives UTF-32. No byte order mark is added.
std::string InUnicodeForm(const std::string& utf8, size_t width, bool bigEndian)
{
    std::vector<char32_t> units;
    for (const char32_t character : CharactersOf(utf8)) {
        if (width == 2 && character >= 0x10000) {
            // A character beyond 16 bits becomes a surrogate pair. For U+1F600 the rest is 0xF600:
            // its upper bits, 0x3D, give D83D, and its lower ten, 0x200, give DE00.
            units.push_back(0xD800 + ((character - 0x10000) >> 10));
            units.push_back(0xDC00 + ((character - 0x10000) & 0x3FF));
        } else {
            units.push_back(character);
        }
    }
    std::string bytes;
    for (const char32_t unit : units) {
        for (size_t i = 0; i < width; ++i) {
            // With width 2 the shifts are 8 and 0 for big endian, so D83D is written as D8 3D, and
            // 0 and 8 for little endian, which gives 3D D8.
            const size_t shift = 8 * (bigEndian ? width - 1 - i : i);
            bytes += static_cast<char>(unit >> shift & 0xFF);
        }
    }
    return bytes;
}
