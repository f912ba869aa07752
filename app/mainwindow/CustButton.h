#pragma once

#include "app/mainwindow/SpeedButton.h"

/// One of the ten buttons that the user defines. A right click opens its editor.
class TCustButton : public TSpeedButton {
    Q_OBJECT

public:
    TCustButton(QWidget* panel, int number, std::string caption);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Edit();

    int FNumber;
    std::string FCaption;
};
