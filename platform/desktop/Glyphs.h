// Our own small pictures for dialogs, drawn at whatever size and scale they are shown, so they are sharp at
// 200 % as at 100 %.
#pragma once

#include <QIcon>

class QDialogButtonBox;

enum class TGlyph { Information, Question, Warning, Error };

/// Drawn anew at each size: a white mark on a disc of colour, or a black one on a yellow triangle.
QIcon DrawnGlyph(TGlyph glyph);

/// The picture of a message box, as wide and high as the style wants it at this scale: the desktop theme's
/// own where it has one with pixels enough, and ours otherwise.
QPixmap MessageBoxPicture(TGlyph glyph, int size, qreal scale);

/// Gives OK, Cancel, Yes, No and Help their glyphs, with room between glyph and caption. Help's can be read
/// at 16 pixels. Call when the box has its buttons.
void SetGlyphs(QDialogButtonBox& box);
