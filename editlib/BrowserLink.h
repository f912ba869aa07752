#pragma once

#include <string_view>

/// Asks the browser service to open a file and to come to the front. Failures pass in silence, and a call
/// that is made while another is waiting for the browser is ignored.
void LoadFileInBrowser(std::string_view path);
