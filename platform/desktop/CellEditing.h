#pragma once

#include <QAbstractItemView>

/// Lets a click on the current cell open it at once, and every key typed right after land in it.
///
/// Qt's own edit-on-click (SelectedClicked) waits a double-click's time before it opens the cell, and drops
/// the keys that come meanwhile. Leave that trigger off the view.
void EditCurrentCellOnClick(QAbstractItemView& view);
