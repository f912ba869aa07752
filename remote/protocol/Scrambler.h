// Hides a saved password from a passing glance. This is not encryption: anyone who can read the settings file
// can undo it.
#pragma once

#include <string>
#include <string_view>

/// A random letter, one printable character for each of the password's, and another random letter.
///
/// A password with other than printable ASCII is percent-encoded first, and has '%' for its first letter.
std::string ScramblePassword(std::string_view password);

/// Takes any text.
std::string UnscramblePassword(std::string_view stored);
