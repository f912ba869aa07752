#include "app/html/LinkTarget.h"

#include "platform/base/FileUrl.h"
#include "platform/base/Text.h"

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
    // A path keeps its case, so ".HTM" becomes ".HTML".
    if (options.forceHtmlExtension && EndsWithIgnoringCase(target.file, ".htm"))
        target.file += target.file.back() == 'M' ? 'L' : 'l';
    return target;
}
