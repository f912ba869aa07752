#pragma once

#include "remote/protocol/HttpFetch.h"

class QWidget;

/// Fetches a document into a file and gives its size. A failure is shown over `owner`, and gives 0. A small
/// box shows the progress, and its Cancel button ends the fetch quietly, with 0.
///
/// The program's windows stay usable meanwhile, so any of them may be gone afterwards. When `owner` is closed
/// or the program quits, the fetch ends without a word and gives 0; when `owner` is deleted, it throws
/// TOwnerClosed. A second fetch inside a running one is refused.
TByteCount HttpGetUrl(QWidget* owner, std::string_view url, const TPath& path,
                      const TStatusReport& showStatus);

/// True during HttpGetUrl, so that a command need not ask for a URL in vain.
bool IsFetchingUrl();

inline constexpr char StillFetchingMessage[] = "Another URL is still being retrieved.";
