/*
 * Gives a speed button a second use: the left button clicks it as usual, while a right click,
 * pressed and released on it, opens the editor for its caption and number.
 */
#include "app/mainwindow/CustButton.h"

#include "app/dialogs/CustomButtonEditor.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QMouseEvent>

// The base class reads the caption before FCaption takes it over by the move, as bases are
// initialised before members. Number 3 makes the name CustButton3.
TCustButton::TCustButton(QWidget* panel, int number, std::string caption)
    : TSpeedButton(panel, {QString("CustButton%1").arg(number), ToCaption(caption), "Right-click to edit"},
                   {85, 21}),
      FNumber(number), FCaption(std::move(caption))
{
    setAutoRaise(false); // one without a caption must still be seen
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TCustButton::mousePressEvent(QMouseEvent* event)
{
    TSpeedButton::mousePressEvent(event);
    event->accept(); // so that the right button's release comes here too
}

void TCustButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A right button released outside the button opens nothing, so the user can still back out.
    if (event->button() != Qt::RightButton)
        TSpeedButton::mouseReleaseEvent(event);
    else if (rect().contains(event->position().toPoint()))
        RunGuarded(this, [this] { Edit(); });
}

void TCustButton::Edit()
{
    TCustomButtonEditor editor(this, FNumber, FCaption);
    if (!editor.ShowModal())
        return;
    // FCaption keeps the text as the editor gave it, for the next edit; only the button shows the
    // converted form.
    FCaption = editor.Caption();
    setText(ToCaption(FCaption));
}
