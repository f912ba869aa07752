#pragma once

#include <QScrollBar>

/// A scroll bar that repaints only when it would look different. In a large document most steps do not move
/// the slider by a pixel, and painting the bar costs more than all the rest of a keystroke.
class TQuietScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct TLook {
        QRect slider;
        bool isAtStart = false;
        bool isAtEnd = false;

        bool operator==(const TLook&) const = default;
    };

    TLook Look() const;

    TLook FPainted;
};
