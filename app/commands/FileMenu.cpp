/*
 * Builds the File menu as a table that ties each row to a command from the file, remote or
 * transfer commands, or to a small handler made on the spot. Every row is unrecorded, so Ctrl+R
 * still repeats the last markup after a file has been opened, saved or printed. The kind at the
 * end of a row says what it needs: an open document, or one with changes.
 */
#include "app/commands/Actions.h"
#include "app/commands/FileCommands.h"
#include "app/commands/ProgramLayout.h"
#include "app/commands/RemoteCommands.h"
#include "app/commands/TransferCommands.h"
#include "app/mainwindow/MainForm.h"

using enum TItemKind;

// The speed bars reach FileNewItem, FileOpenItem, FileSaveItem, FileCloseItem, TestHTMLDocument1
// and FileExitItem by these names, so a renamed row must be renamed there too. Save As Remote has
// no NeedsDocument, because its command also works without a document and then starts with an
// empty path.
TMenuItem FileMenu()
{
    // Closes the widget around the document and not just the document, which would leave an empty
    // frame. Whether the window agreed to close is not looked at.
    const THandler close = OnDocument([](TMDIChild& document) { document.parentWidget()->close(); });
    // Needs no document, unlike Print, which chooses the printer itself before it prints.
    const THandler printSetup = [](TMainForm& form) { form.Printer().Setup(&form); };
    // clang-format off
    return Menu("File1", "&File", "File related commands", {
        {"FileNewItem", "&New...", "Ctrl+N", "Create a new file", Unrecorded(FileNewItemClick)},
        {"NewwithDocumentTemplate1", "New with Document Template..", "",
         "Create a new file using a document template", Unrecorded(NewwithDocumentTemplate1Click)},
        {"FileOpenItem", "&Open...", "Ctrl+O", "Open an existing file", Unrecorded(FileOpenItemClick)},
        {"OpenRemote1", "Open &Remote...", "",
         "Open a file on a remote machine using the FTP protocol", Unrecorded(OpenRemote1Click)},
        {"OpenURL1", "Open &URL...", "", "Open a remote file by specifying a URL", Unrecorded(OpenURL1Click)},
        {"OpenRTFFile1", "I&mport RTF File...", "", "", Unrecorded(OpenRTFFile1Click)},
        {"InsertFile1", "&Insert File...", "",
         "Insert the contents of a file at the cursor position", Unrecorded(InsertFile1Click), NeedsDocument},
        {"FileCloseItem", "&Close", "", "Close current file", Unrecorded(close), NeedsDocument},
        Separator(),
        {"FileSaveItem", "&Save", "Ctrl+S",
         "Save current file", Unrecorded(OnDocument(&TMDIChild::Save)), NeedsChanges},
        {"FileSaveAsItem", "Save &As DOS File...", "",
         "Save current file as with a new name", Unrecorded(FileSaveAsItemClick), NeedsDocument},
        {"SaveAsUnix1", "Save As &Unix File...", "",
         "Save the current file as a UNIX text file (no CRs)", Unrecorded(SaveAsUnix1Click), NeedsDocument},
        {"SaveAsRemote1", "Save As R&emote...", "",
         "Save a file on a remote machine using the FTP protocol", Unrecorded(SaveAsRemote1Click)},
        {"SavewithoutHTMLTags1", "Save &without HTML Tags...", "",
         "Save the current file without any HTML tags", Unrecorded(SavewithoutHTMLTags1Click), NeedsDocument},
        Separator(),
        {"TestHTMLDocument1", "&Test HTML Document...", "", "Test your HTML document by launching a WWW browser",
         Unrecorded(TestHTMLDocument1Click), NeedsDocument},
        Separator(),
        {"Print1", "&Print...", "", "Print the current document", Unrecorded(Print1Click), NeedsDocument},
        {"PrintSetup1", "Print Set&up...", "", "Setup printer options", Unrecorded(printSetup)},
        Separator(),
        {"FileExitItem", "E&xit", "", "Exit the application", Unrecorded(&TMainForm::close)},
    });
    // clang-format on
}
