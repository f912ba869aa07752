// The files that the workloads use.
#pragma once

#include <string>

/// Occurs 20,000 times in each of the two pages.
inline constexpr char CommonWord[] = "garden";
inline constexpr int CommonWordCount = 20'000;

/// 16,000 lines of ordinary HTML, 1.3 MB.
std::string OrdinaryPage();
/// One line of 1 MB.
std::string MinifiedPage();
/// The same pages in UTF-8, with about one word in ten accented, and some Cyrillic and CJK.
std::string OrdinaryUtf8Page();
std::string MinifiedUtf8Page();
/// One line of 40,000 flags, 312 KB: a single run of regional indicators, which pair from its start.
std::string FlagsLine();
/// One line of 40,000 Thai letters, vowels and tone marks, 120 KB, without a blank: a script whose clusters
/// follow from more than the two characters around a place.
std::string ThaiLine();
/// 20 MB of formatted paragraphs and tables.
std::string LargeRtf();
