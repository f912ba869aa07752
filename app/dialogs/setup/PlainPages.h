// The pages of the Setup dialog that are no more than fields. They change `setup` in place.
#pragma once

#include "app/settings/Setup.h"

class QWidget;

QWidget* NewOptionsPage(TSetup& setup);
QWidget* NewPathsPage(TSetup& setup);
QWidget* NewSpeedBarsPage(TSetup& setup);
