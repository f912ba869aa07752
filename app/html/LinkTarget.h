#pragma once

#include "platform/base/Files.h"

/// A URL in the three parts from which the link dialog composes it.
struct TLinkTarget {
    std::string type; ///< such as "http://"
    std::string host;
    std::string file;
};

/// The parts joined. A "/" parts the host from the file, and stands alone only after a type such as
/// "file://", where it begins the path: a file without a host and type stays a relative URL.
std::string ComposedUrl(const TLinkTarget& target);

/// The URL by which a page in the folder reaches the file: relative, with "../" for each folder up, and each
/// name percent-encoded as a file URL's path is, so that a browser reads no "%", "#", "?" or blank in it as
/// anything but part of the name. Without a folder (a page that has no file yet), the file's name alone.
std::string RelativeUrl(const TPath& file, const TPath& pageFolder);

struct TLinkFileOptions {
    bool includeLocalPath = false;
    bool forceHtmlExtension = false; ///< ".htm" becomes ".html"
    TPath pageFolder;                ///< the folder of the page that gets the link, if it has one
};

/// The target once a file on this machine has been chosen for it: either the file's relative URL on the same
/// host, or its own file URL. Both keep the case of the file's name.
TLinkTarget WithChosenFile(TLinkTarget target, const TPath& path, const TLinkFileOptions& options);
