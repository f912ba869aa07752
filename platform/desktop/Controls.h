// Makes the ordinary controls, each with its name, and moves our strings in and out of them.
//
// A new control has no parent; it gets one when its layout is given to a window (see Layout.h). In a caption
// "&" marks the access key. No text is ever taken for rich text.
#pragma once

#include "platform/base/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

/// Makes any widget and sets its objectName.
template <class TWidget, class... TArguments>
TWidget* NewNamed(const QString& name, TArguments&&... arguments)
{
    auto* widget = new TWidget(std::forward<TArguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

QLabel* NewLabel(const QString& text, const QString& name = {});
/// A label whose text wraps.
QLabel* NewParagraph(const QString& text, const QString& name = {});
QLineEdit* NewEdit(const QString& name);
/// A box for several lines, which Tab leaves.
QPlainTextEdit* NewMemo(const QString& name);
/// An editable drop-down list that starts empty, and takes what is typed as it is.
QComboBox* NewCombo(const QString& name, const TStrings& items = {});
QCheckBox* NewCheckBox(const QString& name, const QString& caption, bool checked = false);
QRadioButton* NewRadioButton(const QString& name, const QString& caption, bool checked = false);
/// A button that never becomes the one that Enter presses.
QPushButton* NewButton(const QString& name, const QString& caption);

/// Runs the handler, through RunGuarded, on every click.
void OnClick(QAbstractButton* button, std::function<void()> handler);

/// A tool tip that shows "<HR>" as it stands.
void SetHint(QWidget* widget, const QString& hint);

/// Lets the field hold no more than so many characters. What is typed or pasted beyond that is cut where it
/// went in, and only where the caret could stand: a flag or a letter with its accents is kept whole or not at
/// all.
void LimitCharacters(QLineEdit* edit, qsizetype count);
void LimitCharacters(QComboBox* combo, qsizetype count);

/// Makes the control at least as wide as so many average characters.
void SetWidthInCharacters(QWidget* widget, int characters);
/// Makes the field as wide as a number needs, and no wider.
void SetWidthForNumber(QLineEdit* edit);

std::string TextOf(const QLineEdit* edit);
std::string TextOf(const QComboBox* combo);
void SetText(QLineEdit* edit, std::string_view text);
void SetText(QComboBox* combo, std::string_view text);

/// The lines as typed, however they wrap. An empty last line does not count.
TStrings LinesOf(const QPlainTextEdit* memo);
void SetLines(QPlainTextEdit* memo, const TStrings& lines);

TStrings ItemsOf(const QComboBox* combo);
/// Replaces the list and leaves the text as it is.
void SetItems(QComboBox* combo, const TStrings& items);
