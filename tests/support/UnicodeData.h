// Test cases drawn from the Unicode data files of the system (Debian's unicode-data).
#pragma once

#include <string>
#include <vector>

/// For each script of Scripts.txt, a line of its first characters (no controls), in UTF-8.
std::vector<std::string> LinesOfEachScript(size_t length = 8);

/// Every fully-qualified emoji of emoji-test.txt, and every sequence joined by U+200D that lacks a U+FE0F
/// there, in UTF-8: all that browsers draw as colour emoji.
std::vector<std::string> EmojiOfTheTest();

/// The first character of each stretch of EastAsianWidth.txt that is wide or full, but for marks and
/// characters that are not assigned, in UTF-8.
std::vector<std::string> WideCharacters();

/// A UTF-8 text in UTF-16 or UTF-32 (width 2 or 4), in either byte order, without a byte order mark.
std::string InUnicodeForm(const std::string& utf8, size_t width, bool bigEndian);
