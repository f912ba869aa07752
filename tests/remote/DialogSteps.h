// What the tests do with the two FTP dialogs.
#pragma once

#include "remote/dialogs/FTPPutDlg.h"
#include "remote/dialogs/OpenRemoteDlg.h"
#include "tests/support/ScriptedUser.h"

inline std::string Field(const QDialog& dialog, const QString& name)
{
    return TextOf(&Child<QLineEdit>(dialog, name));
}

inline void Fill(const QDialog& dialog, const QString& name, std::string_view text)
{
    SetText(&Child<QLineEdit>(dialog, name), text);
}

inline std::string Status(const QDialog& dialog)
{
    return Child<QLabel>(dialog, "StatusLabel").text().toStdString();
}

inline bool IsEnabled(const QDialog& dialog, const QString& name)
{
    return Child<QWidget>(dialog, name).isEnabled();
}

// Fills in the account and presses the button. It does not wait for or check the outcome, which is
// left to the caller.
inline void LogIn(const QDialog& dialog, std::string_view host)
{
    Fill(dialog, "HostEdit", host);
    Fill(dialog, "UsernameEdit", "ftp");
    Fill(dialog, "PasswordEdit", "secret");
    Click(dialog, "LoginButton");
}

inline QModelIndexList LinesEndingIn(const QDialog& dialog, const QString& name)
{
    const QAbstractItemModel& lines = *Child<TMyListBox>(dialog).model();
    // The space before the name makes it match as the whole last column: "a.htm" does not find a
    // line that ends in "data.htm". The -1 asks for all hits, not just the first.
    return lines.match(lines.index(0, 0), Qt::DisplayRole, " " + name, -1,
                       Qt::MatchEndsWith | Qt::MatchCaseSensitive);
}

/// Where a user would click on the line, in the list's viewport.
inline QPoint PlaceOfLine(const QDialog& dialog, int row)
{
    const auto& list = Child<TMyListBox>(dialog);
    // A few pixels in from the corner, so that the click falls inside the line and not on its
    // edge. Nothing is scrolled, so the line must be in view.
    return list.visualRect(list.model()->index(row, 0)).topLeft() + QPoint(4, 4);
}

/// Of a dialog that is shown.
inline void DoubleClickLine(const QDialog& dialog, const QString& name)
{
    const QModelIndexList lines = LinesEndingIn(dialog, name);
    // With no match there is no row to click, and with several the choice would be arbitrary.
    ASSERT_EQ(lines.size(), 1) << name.toStdString();
    const QPoint point = PlaceOfLine(dialog, lines.first().row());
    QWidget* viewport = Child<TMyListBox>(dialog).viewport();
    // A single click comes first, as it does when a user double-clicks.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
}
