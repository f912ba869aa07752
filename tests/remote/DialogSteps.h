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

inline void LogIn(const QDialog& dialog, std::string_view host)
{
    Fill(dialog, "HostEdit", host);
    Fill(dialog, "UsernameEdit", "ftp");
    Fill(dialog, "PasswordEdit", "secret");
    Click(dialog, "LoginButton");
}

inline QList<QListWidgetItem*> LinesEndingIn(const QDialog& dialog, const QString& name)
{
    return Child<TMyListBox>(dialog).findItems(" " + name, Qt::MatchEndsWith | Qt::MatchCaseSensitive);
}

/// Of a dialog that is shown.
inline void DoubleClickLine(const QDialog& dialog, const QString& name)
{
    const QList<QListWidgetItem*> lines = LinesEndingIn(dialog, name);
    ASSERT_EQ(lines.size(), 1) << name.toStdString();
    const auto& list = Child<TMyListBox>(dialog);
    const QPoint point = list.visualItemRect(lines.first()).topLeft() + QPoint(4, 4);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
}
