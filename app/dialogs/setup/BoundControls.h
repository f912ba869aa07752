// Controls that show a variable and keep it up to date. The variable must last while they are in use.
#pragma once

#include "platform/desktop/Controls.h"

QCheckBox* NewBoundCheckBox(const QString& name, const QString& caption, bool& value);
QRadioButton* NewBoundRadioButton(const QString& name, const QString& caption, bool& value);
QLineEdit* NewBoundEdit(const QString& name, std::string& value);
