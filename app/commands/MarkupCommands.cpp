/*
 * Works out markup from dialogs, options, typed values and the Shift key, and hands it to the main
 * form or the active document. The plain functions are handlers for the command tables to wrap;
 * the functions that return a TCommand keep their arguments and read options and keys at each run,
 * so the tables need no rebuilding when these change. Most commands are recorded whatever happens,
 * but MarkasBODY1Click, InsertOrAskForOptions and CustomButton answer for themselves.
 */
#include "app/commands/MarkupCommands.h"

#include "app/designers/FormDesigner.h"
#include "app/designers/TableDlg.h"
#include "app/dialogs/BackgroundBox.h"
#include "app/dialogs/HRBox.h"
#include "app/dialogs/InsertURLBox.h"
#include "app/dialogs/PBox.h"
#include "app/html/Attributes.h"
#include "app/html/LinkTarget.h"
#include "app/html/TagText.h"
#include "app/mainwindow/MainForm.h"
#include "app/settings/CustomButtons.h"
#include "app/settings/Options.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Keyboard.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Strings.h"

#include <QDateTime>

namespace {

// The optional line break belongs to the closing text, so it lands behind the end tag and not
// inside the element.
void WrapInHeadline(TMainForm& form, const std::string& name)
{
    form.WrapSelection("<" + name + ">", "</" + name + (Options().NewlineAfterTitle ? ">\n" : ">"));
}

// `opening` is a complete tag with its attributes, while `name` is the bare element name, from
// which the end tag is built.
void InsertOrWrap(TMainForm& form, const std::string& opening, const std::string& name, bool withEndTag)
{
    if (withEndTag)
        form.WrapSelection(opening, "</" + name + ">");
    else
        form.InsertTag(opening);
}

void InsertContainerTag(TMainForm& form, const std::string& caption, const std::string& tagName)
{
    TPBox dialog(&form, caption, tagName);
    if (dialog.ShowModal())
        InsertOrWrap(form, dialog.OpeningTag(), tagName, dialog.WantsEndTag());
}

// TDesigner needs a constructor that takes the form, a ShowModal that answers false on cancel, and
// HtmlLines that still works after the dialog has closed.
template <class TDesigner>
void InsertDesign(TMainForm& form)
{
    TDesigner designer(&form);
    if (!designer.ShowModal())
        return;
    // Made after the dialog, so that the busy cursor covers only the inserting; it ends with the
    // function.
    const TMDIChild::TBusyCursor busy(form.ActiveDocument());
    for (const std::string& line : designer.HtmlLines())
        form.InsertTag(line + "\n");
}

/// Without a line break after the last line.
std::string CustomText(const TStrings& lines)
{
    const std::string text = JoinLines(lines);
    // JoinLines ends each line with a break, so "a" and "b" give four characters, of which three
    // are kept. For an empty text the unsigned size wraps round to the largest value, and substr
    // then returns an empty text.
    return text.substr(0, text.size() - 1);
}

} // namespace

void Title1Click(TMainForm& form)
{
    WrapInHeadline(form, "TITLE");
}

// The option is read at each click, and both forms wrap the selection.
void Center1Click(TMainForm& form)
{
    if (Options().NeverUseCENTER)
        form.WrapSelection("<P ALIGN=\"center\">", "</P>");
    else
        form.WrapSelection("<CENTER>", "</CENTER>");
}

void HRwithOptions1Click(TMainForm& form)
{
    THRBox dialog(&form);
    if (dialog.ShowModal())
        form.InsertTag(RuleTag(dialog.Options()));
}

// Answers for itself instead of going through Recorded, so a cancelled dialog leaves the last
// markup as it was.
TRepeat MarkasBODY1Click(TMainForm& form)
{
    TTBackgroundBox dialog(&form, form.PageFolder());
    if (!dialog.ShowModal())
        return TRepeat::No;
    InsertOrWrap(form, dialog.BodyTag(), "BODY", dialog.WantsEndTag());
    return TRepeat::Yes;
}

void Link2Click(TMainForm& form)
{
    TInsertURLBox dialog(&form, form.PageFolder());
    if (dialog.ShowModal())
        form.WrapSelection("<A HREF=\"" + dialog.Url() + "\">", "</A>");
}

// The chosen path is written relative to the page's folder, not as the full local path.
void EmbedOLEobjectNetscape1Click(TMainForm& form)
{
    const TFileDialog dialog{.title = "Embed OLE Object", .filter = "All files (*.*)|*.*", .helpContext = 11};
    if (const std::optional<TPath> path = ChooseFileToOpen(&form, dialog))
        form.InsertTag("<EMBED SRC=\"" + RelativeUrl(*path, form.PageFolder()) + "\">");
}

std::string DateTimeText(const QDateTime& moment, const QLocale& locale)
{
    QString text = locale.toString(moment.date(), QLocale::ShortFormat);
    // The long format for its seconds, but not for its time zone.
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(u't').remove("()").trimmed();
    // Only the exact start of the day counts as having no time: one second past midnight still
    // gets its time.
    if (moment.time() != QTime(0, 0))
        text += " " + locale.toString(moment.time(), timeFormat);
    // Turns each run of white space into one plain space, including the no-break spaces that some
    // locales put before AM or PM.
    return text.simplified().toStdString();
}

void InsertCurrentTime1Click(TMainForm& form)
{
    form.InsertTag(DateTimeText(QDateTime::currentDateTime(), QLocale::system()));
}

void FormWiz1Click(TMainForm& form)
{
    InsertDesign<TFormDesigner>(form);
}

void TableWiz1Click(TMainForm& form)
{
    InsertDesign<TTableDlg>(form);
}

void InsertBase(TMainForm& form, const std::string& url)
{
    form.InsertTag("<BASE HREF=\"" + url + "\">");
}

void InsertIsIndex(TMainForm& form, const std::string& prompt)
{
    // No space is written after the element name, so QuotedAttribute has to bring its own.
    form.InsertTag("<ISINDEX" + QuotedAttribute("PROMPT", prompt) + ">");
}

// A value without an entity inserts nothing and is reported to the user.
void InsertEntityByValue(TMainForm& form, const std::string& value)
{
    if (const std::optional<std::string> entity = EntityByValue(value))
        form.InsertTag(*entity);
    else
        ShowInformation(&form, "Invalid Value.");
}

TCommand ContainerTag(std::string caption, std::string tagName)
{
    return Recorded([=](TMainForm& form) { InsertContainerTag(form, caption, tagName); });
}

// Level 2 gives the tag H2 and the caption "Heading Style 2". Shift is read when the command runs,
// and is ignored without an active document. The way through the dialog does not add the optional
// line break after the heading.
TCommand Heading(int level)
{
    return Recorded([number = std::to_string(level)](TMainForm& form) {
        if (form.ActiveDocument() && IsShiftHeld())
            InsertContainerTag(form, "Heading Style " + number, "H" + number);
        else
            WrapInHeadline(form, "H" + number);
    });
}

// The other item is triggered as if clicked, so its own command decides what is recorded.
// Answering Yes here as well would put this command in its place.
TCommand InsertOrAskForOptions(std::string tag, std::string optionsItem)
{
    return [=](TMainForm& form) {
        if (form.ActiveDocument() && IsShiftHeld()) {
            form.Commands().Item(optionsItem).trigger();
            return TRepeat::No; // that item has recorded itself
        }
        form.InsertTag(tag);
        return TRepeat::Yes;
    };
}

TCommand List(std::string kind)
{
    return Recorded(OnDocument([kind = std::move(kind)](TMDIChild& document) { document.MakeList(kind); }));
}

// `byte` is a code in the document's own character set, so FromDocumentText has to decode it
// before it goes in as text.
TCommand Character(char byte)
{
    return Recorded([byte](TMainForm& form) {
        // An empty entity means that the character itself is inserted. That happens when the
        // option asks for it, and also for a character that has no entity.
        const std::string entity = Options().UseActualCharacters ? "" : EntityForChar(byte);
        form.InsertTag(entity.empty() ? FromDocumentText({&byte, 1}).toStdString() : entity);
    });
}

// The definition is loaded at each click, so an edited button works at once. A button with a
// closing text wraps the selection, and one with only an opening text inserts that. Without a
// document nothing is loaded or recorded.
TCommand CustomButton(int number)
{
    return [number](TMainForm& form) {
        TMDIChild* document = form.ActiveDocument();
        if (!document)
            return TRepeat::No;
        // The user's own text goes in as it is, in whatever letter case.
        const TCustomButtonDefinition button = LoadCustomButton(number);
        if (!button.closing.empty())
            document->WrapTags(CustomText(button.opening), CustomText(button.closing));
        else if (!button.opening.empty())
            document->InsertText(CustomText(button.opening));
        if (button.opening.empty())
            ShowInformation(&form, "Undefined Button.  Right-click on button to edit.");
        return TRepeat::Yes;
    };
}
