#pragma once

#include "platform/base/CodePage.h"
#include "platform/base/GraphemeClusters.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

/// Where the grapheme clusters of a line begin and end, in its code page. In Windows-1252 each byte is one;
/// in UTF-8 one may hold many characters, however many, as GraphemeClusters.h finds them.

/// Where the cluster that holds the byte at `at` begins.
inline size_t ClusterStart(std::string_view line, size_t at, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252 || at >= line.size())
        return std::min(at, line.size());
    return GraphemeStart(line, at);
}

/// Where the cluster that begins at `at` ends; `at` must lie short of the line's end.
inline size_t ClusterEnd(std::string_view line, size_t at, TCodePage codePage)
{
    return codePage == TCodePage::Windows1252 ? at + 1 : GraphemeEnd(line, at);
}

/// The number of clusters from one column of a line to another; both must lie between clusters.
size_t ClusterCount(std::string_view line, size_t from, size_t to, TCodePage codePage);

/// The column after the first `count` clusters from a column on, or the line's end.
size_t AfterClusters(std::string_view line, size_t from, size_t count, TCodePage codePage);
