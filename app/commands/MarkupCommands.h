// The markup commands that do more than insert or wrap a fixed text.
#pragma once

#include "app/commands/Actions.h"

#include <QDateTime>
#include <QLocale>

void Title1Click(TMainForm& form);
void Center1Click(TMainForm& form);
void HRwithOptions1Click(TMainForm& form);
TRepeat MarkasBODY1Click(TMainForm& form);
void Link2Click(TMainForm& form);
void EmbedOLEobjectNetscape1Click(TMainForm& form);
void InsertCurrentTime1Click(TMainForm& form);
/// The date in the locale's short format and, unless it is exactly midnight, the time in its long one.
std::string DateTimeText(const QDateTime& moment, const QLocale& locale);
void FormWiz1Click(TMainForm& form);
void TableWiz1Click(TMainForm& form);

// For prompts: these take the value that was typed.
void InsertBase(TMainForm& form, const std::string& url);
void InsertIsIndex(TMainForm& form, const std::string& prompt);
void InsertEntityByValue(TMainForm& form, const std::string& value);

/// Asks for the element's options in a dialog with this caption.
TCommand ContainerTag(std::string caption, std::string tagName);
/// With Shift held it asks for options.
TCommand Heading(int level);
/// Inserts the tag or, with Shift held, clicks the named menu item.
TCommand InsertOrAskForOptions(std::string tag, std::string optionsItem);
TCommand List(std::string kind);
/// Inserts the character, given by its code, or its entity.
TCommand Character(char byte);
TCommand CustomButton(int number);
