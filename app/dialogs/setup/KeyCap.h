#pragma once

#include <QAbstractButton>

/// A button that looks like a key, and stays down when it is pressed.
class TKeyCap : public QAbstractButton {
    Q_OBJECT

public:
    /// A key with a second legend shows it above the first. `keyWidths` is 1 for a square key.
    explicit TKeyCap(const QString& legend, const QString& shiftLegend = {}, qreal keyWidths = 1);

    /// The side of a square key, with the gap around it.
    static int Pitch(const QFontMetrics& metrics);

    /// Brings out the legend that applies, and dims the other.
    void SetShifted(bool shifted);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintLegend(QPainter& painter, const QRectF& place, const QString& legend, bool applies) const;

    QString FLegend;
    QString FShiftLegend;
    qreal FKeyWidths;
    bool FShifted = false;
};
