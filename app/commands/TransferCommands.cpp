/*
 * Carries documents across the border of the program: out as plain text without tags, out as a
 * temporary copy shown in a browser, and in from an RTF file. The work passes through files on
 * disk, so each command first settles which file it reads and which it may write. A missing
 * document or a dismissed file dialog ends a command silently, while other failures met here are
 * put into a message.
 */
#include "app/commands/TransferCommands.h"

#include "app/mainwindow/MainForm.h"
#include "app/settings/SetupKeys.h"
#include "app/settings/WorkDir.h"
#include "platform/base/FileUrl.h"
#include "platform/base/SettingsFile.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Programs.h"
#include "rtfconv/Kaplen.h"

namespace {

void StripTagsFromFile(const TPath& source, const TPath& target)
{
    // The whole file is handed over in one piece, so the flag starts outside a tag and its final
    // value is not needed.
    bool inTag = false;
    WriteWholeFile(target, WithoutTags(ReadWholeFile(source), inTag));
}

/// Beside the document, so that its relative links and images work in the browser.
TPath TestCopyOf(const TPath& document)
{
    // A document without a path has no folder to sit beside.
    if (document.empty())
        return WorkDirForWriting() / "$$TEMP$$.HTM";
    // The extension is kept, so page.html is tested as $$TEMP$$.html and a browser that goes by
    // extension treats both alike.
    return document.parent_path() / ("$$TEMP$$" + document.extension().string());
}

// Each text finishes the sentence that OpenRTFFile1Click begins, hence the small first letter and
// the missing full stop. The default covers any number from the converter that has no case here.
std::string ImportFailure(TRtfResult result, const TPath& converted)
{
    switch (result) {
    case TRtfResult::UnmatchedBrace: return "it closes a group that was never opened";
    case TRtfResult::OutOfMemory: return "its groups are nested too deeply";
    case TRtfResult::UnclosedGroup:
    case TRtfResult::UnfinishedKeyword: return "it ends too soon, and may have been cut short";
    case TRtfResult::BadHexDigit: return "it holds a damaged character code";
    case TRtfResult::CannotRead: return "it cannot be read";
    case TRtfResult::CannotWrite: return "the temporary file " + converted.string() + " cannot be written";
    default: return "the converter failed";
    }
}

TRtfResult ConvertRtf(const TPath& source, const TPath& converted)
{
    // A claim that fails by exception becomes an ordinary result, so the caller has one kind of
    // failure to report.
    try {
        if (source != converted) // which the converter refuses, and which must not be cleared away before
            ClaimTemporaryFile(converted);
    } catch (const TFileError&) {
        return TRtfResult::CannotWrite;
    }
    return static_cast<TRtfResult>(RTFCONVERT(source.c_str(), converted.c_str()));
}

} // namespace

void SavewithoutHTMLTags1Click(TMainForm& form)
{
    TMDIChild* document = form.ActiveDocument();
    // The tags are stripped from the file on disk, not from the text in the editor, so the
    // document has to be saved first.
    if (!document || !document->Save())
        return;
    const std::optional<TPath> target = ChooseFileToSave(
        document, {.filter = "Text Files (*.txt)|*.txt|All files (*.*)|*.*", .helpContext = 26});
    if (!target)
        return;
    // Tested before the question about overwriting, so that the user cannot agree to replace the
    // HTML source with its bare text.
    if (IsSameFile(*target, document->Path())) {
        ShowError(&form, target->string() + " is the document's own file.  Choose another name.");
        return;
    }
    if (!MayOverwrite(document, *target))
        return;
    {
        // The inner block ends the busy cursor before the new window opens.
        const TMDIChild::TBusyCursor busy(document);
        StripTagsFromFile(document->Path(), *target);
    }
    form.OpenInNewWindow(*target);
}

void TestHTMLDocument1Click(TMainForm& form)
{
    TMDIChild* document = form.ActiveDocument();
    if (!document)
        return;
    const TPath copy = TestCopyOf(document->Path());
    ClaimTemporaryFile(copy);
    if (!document->SaveCopy(copy))
        return;

    const TProfile settings = OpenSettings();
    const std::string program = TestProgramText.Read(settings);
    if (program.empty()) {
        ShowError(&form, "Test program not configured.  Choose Options|Setup.");
        return;
    }
    const TMDIChild::TBusyCursor busy(document);
    // The DDE route is tried only when the program could not be started and the setting allows it.
    const bool isShown = StartProgram(program, FileUrl(copy.string())) ||
                         (NetscapeDdeSwitch.Read(settings) && NCAPILoadFile(copy.c_str()));
    if (!isShown)
        ShowError(&form, "Error running " + program);
}

void OpenRTFFile1Click(TMainForm& form)
{
    const std::optional<TPath> source =
        ChooseFileToOpen(&form, {.title = "Import RTF File",
                                 .filter = "RTF Files (*.rtf)|*.rtf|All files (*.*)|*.*",
                                 .helpContext = 5});
    if (!source)
        return;

    const TPath converted = WorkDirForWriting() / "$$$.rtf";
    if (const TRtfResult result = ConvertRtf(*source, converted); result != TRtfResult::Converted) {
        // The converter has refused it without waiting; only its words are looked for here.
        if (const std::optional<std::string_view> kind = NotAFileKind(*source);
            kind && result == TRtfResult::CannotRead) {
            ShowError(&form, TFileError::NotAFile(*source, *kind).what());
            return;
        }
        ShowError(&form,
                  "Unable to import " + source->string() + ": " + ImportFailure(result, converted) + ".");
        return;
    }
    // The text has to be inserted before the temporary file is removed.
    form.NewEditorWindow("Untitled").InsertFile(converted);
    // With an error code remove does not throw, so a file left behind cannot spoil an import that
    // has succeeded.
    std::error_code ignored;
    remove(converted, ignored);
}
