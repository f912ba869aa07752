#pragma once

#include "platform/base/Files.h"

/// A URL in the three parts from which the link dialog composes it.
struct TLinkTarget {
    std::string type; ///< such as "http://"
    std::string host;
    std::string file;
};

std::string ComposedUrl(const TLinkTarget& target);

struct TLinkFileOptions {
    bool includeLocalPath = false;
    bool forceHtmlExtension = false; ///< ".htm" becomes ".html"
};

/// The target once a file on this machine has been chosen for it: either the file's name on the same host, or
/// the file's own URL. Both keep the case of the file's name.
TLinkTarget WithChosenFile(TLinkTarget target, const TPath& path, TLinkFileOptions options);
