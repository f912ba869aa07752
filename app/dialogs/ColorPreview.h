#pragma once

#include "app/html/StandardColors.h"

#include <QWidget>

#include <vector>

struct TPreviewText {
    QString text;
    TRgb color;
    bool underlined = false;
};

/// Each text of a line starts where the one before it ends.
using TPreviewLine = std::vector<TPreviewText>;

/// A framed sheet with a few lines of coloured text.
class TColorPreview : public QWidget {
    Q_OBJECT

public:
    TColorPreview();

    void Display(const QColor& paper, std::vector<TPreviewLine> lines);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LinePitch() const;

    QColor FPaper;
    std::vector<TPreviewLine> FLines;
};
