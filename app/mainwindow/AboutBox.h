// The two boxes that show the program's name.
#pragma once

#include "platform/desktop/Dialog.h"

/// Shown while the main window is being built.
class TSplashBox : public QWidget {
    Q_OBJECT

public:
    /// Is on the screen when this returns.
    TSplashBox();
};

class TAboutBox : public TDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);
};
