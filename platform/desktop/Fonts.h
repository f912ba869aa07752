// The font and the paper on which source text is shown.
#pragma once

#include <QColor>
#include <QFont>

#include <optional>
#include <string>

class QPalette;
class QWidget;

inline constexpr int FW_BOLD = 700;

/// A font as the settings file and the edit window describe it.
struct LOGFONT {
    std::string lfFaceName;
    /// In device-independent pixels. Negative: the height of the characters; positive: of a whole line.
    int lfHeight = 0;
    int lfWeight = 0;
    bool lfItalic = false;
};

/// A face that is not installed gives a fixed-width one.
QFont ToQFont(const LOGFONT& description);

/// The font dialog, without underlining and the like. Gives nothing when cancelled, `initial` itself when
/// confirmed unchanged, and waits as ShowModal does.
std::optional<LOGFONT> ChooseFont(QWidget* owner, const LOGFONT& initial);

/// "Courier New", or a fixed-width font in its place.
QFont SourceFont(int pixelSize);

/// The palette's base colour, or white when that is dark: the text colours assume light paper.
QColor PaperColor(const QPalette& palette);
