/*
 * Puts the edit window into a widget and works it from outside, through messages, keys and clicks.
 * The constructor writes a file and has the window open it; reports come back to event(), which
 * keeps the caret place and hands them to onReport. Saved() has the text stored and reads the file
 * again.
 */
#include "tests/editlib/window/Host.h"

#include "platform/base/SettingsFile.h"

THost::THost(std::string_view contents) : edit(qobject_cast<QAbstractScrollArea*>(CreateDLLEditWindow(this)))
{
    SetFont({"Courier New", -16});
    resize(400, 300);
    edit->resize(size());
    show();
    WriteWholeFile("page.htm", contents);
    SendText(EDITDLL_OpenFile, "page.htm");
}

// The THost part is whole until this body ends, so a message sent while the window is freed still
// finds event().
THost::~THost()
{
    FreeDLLEditWindow(edit);
}

LRESULT THost::SendText(unsigned message, const std::string& text) const
{
    return SendMessage(edit, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void THost::SetFont(const LOGFONT& font) const
{
    SendMessage(edit, EDITDLL_SetFont, 0, reinterpret_cast<LPARAM>(&font));
}

void THost::Search(unsigned flags, const char* text, const char* replacement) const
{
    const FINDREPLACE request{flags, text, replacement};
    SendMessage(edit, EDITDLL_DOSEARCH, 0, reinterpret_cast<LPARAM>(&request));
}

void THost::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, int times) const
{
    while (times-- > 0)
        QTest::keyClick(edit, key, modifiers);
}

std::string THost::Saved() const
{
    // An ASSERT macro cannot stand in a function that returns a value. After a failed save the
    // file is still read.
    EXPECT_EQ(Send(EDITDLL_FILESAVE), 1);
    return ReadWholeFile("page.htm");
}

// The width is how far the caret moves over an inserted x, which is then undone.
QSize THost::Cell()
{
    const auto caretRect = [this] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    const QRect before = caretRect();
    SendText(EDITDLL_Insert, "x");
    const QSize cell(caretRect().left() - before.left(), before.height());
    Send(EDITDLL_EDITUNDO);
    return cell;
}

void THost::ClickAt(const QPoint& point, Qt::KeyboardModifiers modifiers) const
{
    QTest::mouseClick(Viewport(), Qt::LeftButton, modifiers, point);
}

bool THost::event(QEvent* event)
{
    const TMessage* message = TMessage::From(event);
    if (!message)
        return QWidget::event(event);
    // Set before onReport runs, so that the callback sees the new place.
    if (message->number == WMR_UPDATECOLROW)
        caret = {LowHalf(message->lParam), HighHalf(message->lParam)};
    if (onReport)
        onReport(*message);
    return true;
}

void WriteSettings(std::string_view contents)
{
    create_directories(SettingsFolder());
    WriteWholeFile(SettingsFolder() / SettingsFileName, contents);
}
