#pragma once

#include "editlib/text/ColorRuns.h"
#include "editlib/text/Editor.h"
#include "editlib/window/LineLayout.h"

#include <QPainter>

/// Paints rows of text into one rectangle of a view. It collects the glyphs that fall inside, and draws all
/// of one colour in one go.
class TTextPainter {
public:
    /// `scrollX` is the place in the lines that is shown at the view's left edge.
    TTextPainter(QPainter& painter, const QPalette& palette, const QRect& area, qint64 scrollX,
                 const TEditor& editor, TLineLayout& layout);

    void AddLine(int line, int y, bool isComment);
    void Finish();

private:
    struct TGlyphs {
        QList<quint32> indexes;
        QList<QPointF> positions;
    };

    /// To those of its colour in its font.
    void AddGlyph(TColorState state, int font, quint32 index, const QPointF& place);
    /// The stretch of one colour that begins at `start`.
    TColorRun RunAt(int line, int start, bool isComment) const;
    QColor ColorOf(TColorState state) const;

    QPainter& FPainter;
    const QPalette& FPalette;
    QRect FArea;
    qint64 FScrollX;
    const TEditor& FEditor;
    TLineLayout& FLayout;
    /// For each font, one for each colour.
    std::vector<TGlyphs> FGlyphs{ColorStateCount};
};
