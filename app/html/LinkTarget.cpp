#include "app/html/LinkTarget.h"

#include "platform/base/FileUrl.h"

std::string ComposedUrl(const TLinkTarget& target)
{
    return target.type + target.host + "/" + target.file;
}

TLinkTarget WithChosenFile(TLinkTarget target, const TPath& path, TLinkFileOptions options)
{
    if (options.includeLocalPath) {
        target = {.type = "file://"};
        target.file = FileUrl(path.string()).substr(ComposedUrl(target).size());
    } else {
        target.file = BareFileName(path);
    }
    if (options.forceHtmlExtension)
        target.file = WithHtmlExtension(std::move(target.file));
    return target;
}
