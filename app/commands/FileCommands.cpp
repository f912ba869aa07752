/*
 * Carries out the File menu's commands on local files. A command asks with a dialog where it needs
 * to, ends quietly when that is cancelled, and otherwise works on a new editor window or on the
 * active one. The two Save As commands share one helper and differ in the line ends they set.
 */
#include "app/commands/FileCommands.h"

#include "app/dialogs/NewDocDlg.h"
#include "app/mainwindow/MainForm.h"
#include "app/settings/SetupKeys.h"
#include "platform/base/SettingsFile.h"
#include "platform/desktop/FileDialogs.h"

namespace {

/// The new line ends stay in force even when the user then cancels.
void SaveAsWithLineEnds(TMainForm& form, void (TMDIChild::*setMode)(), const QString& description)
{
    TMDIChild* document = form.ActiveDocument();
    if (!document)
        return;
    (document->*setMode)();
    form.Status().ShowState(description);
    document->SaveAs();
    // Shown once more so that the line ends are the last state reported, whether or not the file
    // was saved.
    form.Status().ShowState(description);
}

} // namespace

// The options dialog comes before the window, so cancelling leaves no empty window behind. With
// the switch off, `pieces` stays empty and the document starts blank.
void FileNewItemClick(TMainForm& form)
{
    TStrings pieces;
    if (DocOptionsDlgSwitch.Read(OpenSettings())) {
        TNewDocDlg dialog(&form);
        if (!dialog.ShowModal())
            return;
        pieces = NewDocumentPieces(dialog.Options());
    }
    TMDIChild& document = form.NewEditorWindow("Untitled");
    for (const std::string& piece : pieces)
        form.InsertTag(piece);
    // The count depends on how many lines the pieces put after the caret's place, so a change to
    // NewDocumentPieces may need one here.
    document.MoveCaretByLines(-3); // into the BODY
}

void NewwithDocumentTemplate1Click(TMainForm& form)
{
    const TFileDialog dialog{.title = "Document Template",
                             .filter = "Vornik Templates|*.htt|All files (*.*)|*.*",
                             .helpContext = 49};
    if (const std::optional<TPath> path = ChooseFileToOpen(&form, dialog))
        form.NewEditorWindow("Untitled").InsertFile(*path);
}

void FileOpenItemClick(TMainForm& form)
{
    const TFileDialog dialog{
        .filter = "HTML files (*.htm)|*.htm|HTML 3 files (*.ht3)|*.ht3|Text files (*.txt)|*.txt|"
                  "Vornik Templates|*.htt|All files (*.*)|*.*",
        .fileName = form.LastOpenedFile.filename(),
        .helpContext = 50};
    // The path is remembered before the file is opened, so the dialog offers its name again even
    // after a failure. The recent files get it only when opening succeeds.
    if (const std::optional<TPath> path = ChooseFileToOpen(&form, dialog)) {
        form.LastOpenedFile = *path;
        if (form.OpenInNewWindow(*path))
            form.RecentFiles().Add(*path);
    }
}

void InsertFile1Click(TMainForm& form)
{
    const auto path =
        ChooseFileToOpen(&form, {.title = "Insert File", .filter = DocumentFilter, .helpContext = 6});
    // The document is looked up after the dialog closes, and without one the chosen file is
    // ignored.
    if (path && form.ActiveDocument())
        form.ActiveDocument()->InsertFile(*path);
}

void FileSaveAsItemClick(TMainForm& form)
{
    SaveAsWithLineEnds(form, &TMDIChild::SetDosMode, "DOS File");
}

void SaveAsUnix1Click(TMainForm& form)
{
    SaveAsWithLineEnds(form, &TMDIChild::SetUnixMode, "UNIX File");
}

void Print1Click(TMainForm& form)
{
    TMDIChild* document = form.ActiveDocument();
    // Saving comes first because the printed text is read back from the disk. A failed save or a
    // cancelled printer choice ends the command before anything is printed.
    if (document && document->Save() && form.Printer().Choose(document))
        form.Printer().Print(ReadWholeFile(document->Path()), document->Path().filename().string());
}
