#pragma once

#include <QScrollArea>

/// The sheet on which a form is laid out. It grows to hold its controls.
class TCreationArea : public QScrollArea {
    Q_OBJECT

public:
    TCreationArea();

    /// Lets the cursor show whether a press would place a control.
    void SetReadyToPlace(bool isReady);

    void Place(QWidget& control, QPoint position);
    void FitToControls();

signals:
    /// A mouse button went down on the bare sheet. The space bar stands for a press below the last control.
    void Pressed(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintDots(const QRect& area);

    QWidget* const FSheet = new QWidget;
};
