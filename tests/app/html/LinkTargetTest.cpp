/*
 * Checks how a chosen file changes a link target, and how the three parts of a target join into
 * one URL.
 */
#include "app/html/LinkTarget.h"

#include <gtest/gtest.h>

TEST(LinkTarget, TakesAChosenFileByNameOrByPath)
{
    // The added letter is capital after "HTM" but small after "htm" and "Htm", and a name that
    // already ends in "html" in either case gains nothing.
    const struct {
        const char* path;
        TLinkFileOptions options;
        const char* url;
    } cases[] = {
        {"/Web/Page.HTM", {}, "http://host/Page.HTM"},
        {"/Web/Page.HTM", {.forceHtmlExtension = true}, "http://host/Page.HTML"},
        {"/Web/Page.htm", {.forceHtmlExtension = true}, "http://host/Page.html"},
        {"/Web/Page.html", {.forceHtmlExtension = true}, "http://host/Page.html"},
        {"/Web/A #1:2.htm", {.includeLocalPath = true}, "file:///Web/A%20%231%3A2.htm"},
        {"/Web/Page.htm", {.includeLocalPath = true, .forceHtmlExtension = true}, "file:///Web/Page.html"},
        {"/Web/Page.HTM", {.includeLocalPath = true, .forceHtmlExtension = true}, "file:///Web/Page.HTML"},
        {"/Web/Page.Htm", {.includeLocalPath = true, .forceHtmlExtension = true}, "file:///Web/Page.Html"},
        {"/Web/Page.HTM", {.includeLocalPath = true}, "file:///Web/Page.HTM"},
        {"/Web/Page.HTML", {.includeLocalPath = true, .forceHtmlExtension = true}, "file:///Web/Page.HTML"},
    };
    // Without includeLocalPath the old scheme and host stay and the file name alone replaces
    // "old"; with it the whole path goes into a file URL that has no host.
    for (const auto& [path, options, url] : cases)
        EXPECT_EQ(ComposedUrl(WithChosenFile({"http://", "host", "old"}, path, options)), url);
}

TEST(LinkTarget, PutsASlashOnlyAfterAHostOrBeforeALocalPath)
{
    const std::pair<TLinkTarget, const char*> cases[] = {
        {{"", "", "Other%20Page.htm"}, "Other%20Page.htm"},
        {{"", "", "../up.htm"}, "../up.htm"},
        {{"", "host", "a.htm"}, "host/a.htm"},
        {{"http://", "host", ""}, "http://host/"},
        {{"file://", "", "srv/a.htm"}, "file:///srv/a.htm"},
        {{"news:", "", "comp.lang"}, "news:comp.lang"},
    };
    for (const auto& [target, url] : cases)
        EXPECT_EQ(ComposedUrl(target), url);
}
