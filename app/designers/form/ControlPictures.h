#pragma once

#include "app/designers/form/NewControl.h"

#include <QIcon>

inline constexpr QSize ControlPictureSize(32, 24);

/// A small likeness of a control, in the colours of the desktop.
QIcon ControlPicture(TControlKind kind, const QPalette& palette);
