#include "app/html/LinkTarget.h"

#include "platform/base/FileUrl.h"

std::string ComposedUrl(const TLinkTarget& target)
{
    if (target.host.empty() && !target.type.ends_with("//"))
        return target.type + target.file;
    return target.type + target.host + "/" + target.file;
}

std::string RelativeUrl(const TPath& file, const TPath& pageFolder)
{
    const TPath path =
        pageFolder.empty()
            ? file.filename()
            : absolute(file).lexically_normal().lexically_relative(absolute(pageFolder).lexically_normal());
    std::string url;
    for (const TPath& part : path) {
        if (!url.empty())
            url += '/';
        url += FileUrlPath(part.string());
    }
    return url;
}

TLinkTarget WithChosenFile(TLinkTarget target, const TPath& path, const TLinkFileOptions& options)
{
    if (options.includeLocalPath) {
        target = {.type = "file://"};
        target.file = FileUrl(path.string()).substr(ComposedUrl(target).size());
    } else {
        target.file = RelativeUrl(path, options.pageFolder);
    }
    if (options.forceHtmlExtension)
        target.file = WithHtmlExtension(std::move(target.file));
    return target;
}
