#pragma once

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gmock/gmock.h>

#include <deque>

/// Works the modal dialogs that a test brings up, with the steps that it was given beforehand, in order.
///
/// A message box with only an OK button, and the progress box of a fetch, need no step. A dialog without a
/// step, a dialog that its step leaves open, and a step that is never used all fail the test.
class TScriptedUser : public QObject {
public:
    TScriptedUser();
    ~TScriptedUser() override;

    TScriptedUser& Will(std::function<void(QDialog&)> step);
    TScriptedUser& WillAnswer(QMessageBox::StandardButton button);
    TScriptedUser& WillChooseFile(const TPath& path);
    /// Types into a prompt and confirms it.
    TScriptedUser& WillEnter(const QString& text);
    TScriptedUser& WillAccept();
    TScriptedUser& WillCancel();

    /// The message boxes seen since the last call, each as "caption: text".
    TStrings TakeMessages() { return std::exchange(FMessages, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Work(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> FSteps;
    TStrings FMessages;
};

/// The named control, menu item or panel. Throws when there is none.
template <class T>
T& Child(const QObject& parent, const QString& name = {})
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        throw std::runtime_error("Nothing is named " + name.toStdString());
    return *child;
}

inline void Click(const QObject& parent, const QString& name)
{
    Child<QAbstractButton>(parent, name).click();
}

/// Types into whichever control of the window has the focus at each key; "\t" is Tab and "\r" is Enter.
void TypeKeys(QWidget& window, std::string_view keys);

void EnterFileName(QDialog& fileDialog, const TPath& path);
/// Types the name into the dialog's field, key by key over what it held.
void TypeName(QDialog& dialog, const QString& field, const TPath& path);
/// Types the name into a file dialog and presses Enter.
void TypeFileName(QDialog& fileDialog, const TPath& path);

/// Puts the text on the clipboard and pastes it with Ctrl+V over what the field holds, or at its end.
enum class TPasteAt { AllOfIt, End };
void Paste(QLineEdit& field, const QString& text, TPasteAt at = TPasteAt::AllOfIt);

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}
