#pragma once

class QDialog;

/// Makes a dialog that is larger than the free area of its screen as large as that area, frame and all, and
/// lets its contents scroll above its buttons, which stay in sight. A dialog that fits is left alone.
void FitOnScreen(QDialog& dialog);
