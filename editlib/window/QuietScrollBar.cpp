/*
 * Keeps the slider's rectangle and end states as of the last paint, and passes a slider change on
 * to QScrollBar only when the look computed now differs.
 */
#include "editlib/window/QuietScrollBar.h"

#include <QStyleOptionSlider>

void TQuietScrollBar::sliderChange(SliderChange change)
{
    if (Look() != FPainted)
        QScrollBar::sliderChange(change);
}

void TQuietScrollBar::paintEvent(QPaintEvent* event)
{
    FPainted = Look();
    QScrollBar::paintEvent(event);
}

TQuietScrollBar::TLook TQuietScrollBar::Look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() == minimum(), value() == maximum()};
}
