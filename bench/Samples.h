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
/// 20 MB of formatted paragraphs and tables.
std::string LargeRtf();
