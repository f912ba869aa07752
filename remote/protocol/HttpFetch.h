// The simplest form of HTTP: one request line without a version or headers. The whole answer is the document.
#pragma once

#include "remote/protocol/Transfer.h"

/// What stands between the second and the third slash.
std::string UrlHost(std::string_view url);
/// Everything from the third slash on.
std::string UrlPath(std::string_view url);

using TStatusReport = std::function<void(std::string_view text)>;

struct THttpOptions {
    std::uint16_t port = 80;
    TTimeout timeout = std::chrono::seconds(30); ///< the longest wait for a byte
};

/// The fetch was ended by TSockets::Cancel.
struct TFetchCancelled {};

/// Fetches a document and gives its size. The file is replaced only when at least one byte arrived and the
/// server then closed the connection in good order. Throws std::runtime_error, worded for the user, or
/// TFetchCancelled.
TByteCount HttpFetch(TSockets& sockets, std::string_view url, const TPath& path, const TStatusReport& report,
                     const THttpOptions& options = {});
