#pragma once

#include "app/designers/form/FormControl.h"

#include <memory>

enum class TControlKind { Text, CheckBox, RadioButton, TextArea, Password, Submit, Reset, Select };

/// A control with its start values. Names are numbered on for as long as the program runs, so that two forms
/// for one page do not repeat them.
std::unique_ptr<TFormControl> NewControl(TControlKind kind);
