#include "editlib/text/Clusters.h"

size_t ClusterCount(std::string_view line, size_t from, size_t to, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return to - from;
    size_t count = 0;
    for (size_t at = from; at < to; ++count) {
        // Within a run of ASCII every character is a cluster, but the last may take the accents after it, and
        // a CR the LF.
        const size_t ascii = at;
        while (at + 1 < to && static_cast<unsigned char>(line[at]) < 0x80 &&
               static_cast<unsigned char>(line[at + 1]) < 0x80 && line[at] != '\r')
            ++at;
        count += at - ascii;
        at = ClusterEnd(line, at, codePage);
    }
    return count;
}

size_t AfterClusters(std::string_view line, size_t from, size_t count, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return std::min(from + count, line.size());
    for (; count > 0 && from < line.size(); --count)
        from = ClusterEnd(line, from, codePage);
    return from;
}
