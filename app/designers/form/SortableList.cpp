/*
 * Sorts the placed controls in place by selection: each pass swaps the lowest control of the
 * unsorted front part into that part's last position.
 */
#include "app/designers/form/SortableList.h"

#include <algorithm>

void TSortableList::SortByTop()
{
    for (size_t unsorted = size(); unsorted > 1; --unsorted)
        std::swap(at(IndexOfMaxTop(0, unsorted - 1)), at(unsorted - 1));
}

size_t TSortableList::IndexOfMaxTop(size_t first, size_t last) const
{
    const auto top = [](const auto& control) { return control->Widget().y(); };
    return std::ranges::max_element(begin() + first, begin() + last + 1, {}, top) - begin();
}
