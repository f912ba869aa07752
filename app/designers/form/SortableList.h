#pragma once

#include "app/designers/form/FormControl.h"

#include <memory>

/// Owns the placed controls.
class TSortableList : public std::vector<std::unique_ptr<TFormControl>> {
public:
    /// From the top of the form to its bottom. Not stable: controls on one line change places.
    void SortByTop();

private:
    /// Of the lowest control among first to last; the earliest of them when several are level.
    size_t IndexOfMaxTop(size_t first, size_t last) const;
};
