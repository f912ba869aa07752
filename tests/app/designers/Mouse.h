// Mouse events that enter at the window, as real ones do, so that Qt finds their receiver and holds the grab.
#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

/// Shows a dialog without waiting for it to close.
inline void ShowForMouse(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline void ClickAt(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), button, {}, widget.mapTo(window, point));
}

inline void HoverAt(QWidget& widget, QPoint point)
{
    QWidget* window = widget.window();
    QTest::mouseMove(window->windowHandle(), widget.mapTo(window, point));
}

inline void Drag(QWidget& widget, QPoint from, QPoint by)
{
    QWindow* window = widget.window()->windowHandle();
    const QPoint start = widget.mapTo(widget.window(), from);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + by / 2);
    QTest::mouseMove(window, start + by);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + by);
}
