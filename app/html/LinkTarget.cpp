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
        target.file = LowerCaseFileName(path);
    }
    if (options.forceHtmlExtension && target.file.ends_with(".htm"))
        target.file += 'l';
    return target;
}
