// ZELKARU: edit windows for HTML source. This header is all that a host needs.
//
// A host makes an edit window, sizes it, and from then on drives it with SendMessage. Texts travel in lParam
// as zero-terminated strings that need only live during the call: paths as the system has them, every other
// text in UTF-8. Each window converts those once for the code page of its own document (UTF-8, or
// Windows-1252 with "&#N;" for what that lacks), so the host need not know it. A text that is not UTF-8 is
// taken to be Windows-1252.
#pragma once

#include "platform/desktop/Fonts.h"
#include "platform/desktop/Messages.h"

extern "C" {

/// A new, empty edit window of size zero inside `parent`; null when all 24 are in use.
HWND CreateDLLEditWindow(HWND parent);
/// Does nothing for a handle that is not an edit window's.
void FreeDLLEditWindow(HWND window);

/// Reads the syntax colours from the settings again, and repaints every edit window.
void LoadSHColors();
/// For all edit windows, until the next one is made: that reads [Setup] WordWrap again.
void SetWordWrap(int on);
/// Where the library reads its settings. A name without a folder lies in the settings folder.
void SetIniFileName(const char* name);

/// Shows a file, given by its full path, in the desktop's browser. Always answers 1.
int NCAPILoadFile(const char* path);
}

#define EDITOR_MESSAGE(name) inline const unsigned name = RegisterWindowMessage(#name)

// Requests, from the host to an edit window. They answer 1 unless something else is said.
EDITOR_MESSAGE(EDITDLL_LineChange);      ///< wParam: by how many lines to move the caret, as 16 signed bits
EDITOR_MESSAGE(EDITDLL_StripTags);       ///< 0 when nothing is selected
EDITOR_MESSAGE(EDITDLL_IntelliTag);      ///< answers 0
EDITOR_MESSAGE(EDITDLL_AutoP);           ///< 0 when the document has only one line
EDITOR_MESSAGE(EDITDLL_DList);           ///< makes the selected lines a definition list
EDITOR_MESSAGE(EDITDLL_ConvertEntities); ///< entities to characters
EDITOR_MESSAGE(EDITDLL_ConvertChars);    ///< characters to entities
EDITOR_MESSAGE(EDITDLL_InsertFile);      ///< lParam: a path
EDITOR_MESSAGE(EDITDLL_BusyCursor);      ///< wParam: 0 for the wait cursor, 1 for the I-beam
EDITOR_MESSAGE(EDITDLL_SetFont);         ///< lParam: a LOGFONT
EDITOR_MESSAGE(EDITDLL_MakeList);        ///< lParam: the list's tag name, such as "UL"
EDITOR_MESSAGE(EDITDLL_SetFileName);     ///< lParam: a path, or an empty text
EDITOR_MESSAGE(EDITDLL_SetDirtyFlag);    ///< wParam: not 0 for modified; answers the new flag
EDITOR_MESSAGE(EDITDLL_GetDirtyFlag);    ///< answers the flag
EDITOR_MESSAGE(EDITDLL_OpenFile);        ///< lParam: a path; 0 when the file is refused, unread
EDITOR_MESSAGE(EDITDLL_WrapTags);        ///< lParam: the opening text, WrapSeparator, the closing text
EDITOR_MESSAGE(EDITDLL_Insert);          ///< lParam: a text whose lines end in LF
/// lParam: null, or a std::string that learns why writing failed. 0 when nothing was written: the string
/// stays as it was when there was no file name, or the user chose to keep the part of the file not read.
EDITOR_MESSAGE(EDITDLL_FILESAVE);
EDITOR_MESSAGE(EDITDLL_FILESAVEAS);      ///< asks for a name, and saves
EDITOR_MESSAGE(EDITDLL_FILECLOSE);       ///< the window vanishes, but must still be freed
EDITOR_MESSAGE(EDITDLL_FILESETDOSMODE);  ///< lines end in CR LF from the next save on
EDITOR_MESSAGE(EDITDLL_FILESETUNIXMODE); ///< lines end in LF from the next save on
EDITOR_MESSAGE(EDITDLL_EDITUNDO);        ///< 0 when there is nothing to undo
EDITOR_MESSAGE(EDITDLL_EDITCUT);         ///< 0 when nothing was cut
EDITOR_MESSAGE(EDITDLL_EDITCOPY);        ///< 0 when nothing is selected
EDITOR_MESSAGE(EDITDLL_EDITPASTE);       ///< 0 when nothing was pasted
EDITOR_MESSAGE(EDITDLL_EDITDELETE);      ///< 0 when nothing is selected
EDITOR_MESSAGE(EDITDLL_EDITCLEAR);       ///< deletes the whole text
EDITOR_MESSAGE(EDITDLL_EDITSELECTALL);   ///< leaves the caret at the start
EDITOR_MESSAGE(EDITDLL_EDITFIND);        ///< 0 when the dialog was open already
EDITOR_MESSAGE(EDITDLL_EDITFINDNEXT);    ///< does nothing unless one of the two dialogs is open
EDITOR_MESSAGE(EDITDLL_EDITREPLACE);     ///< 0 when the dialog was open already
EDITOR_MESSAGE(EDITDLL_DOSEARCH);        ///< lParam: a FINDREPLACE
EDITOR_MESSAGE(commdlg_FindReplace);     ///< the same, sent by the window's own dialog; answers 0

// Reports, from an edit window to its parent. It also passes WM_RBUTTONDOWN on. A column counts characters.
EDITOR_MESSAGE(WMR_UPDATECOLROW);    ///< lParam: the caret's column and line, from 0; see MakeLParam
EDITOR_MESSAGE(WMR_UPDATEREADCOUNT); ///< wParam: the number of lines read so far
/// The window's own Replace dialog has changed the text, which no request or key of the host did.
EDITOR_MESSAGE(WMR_TEXTCHANGED);

#undef EDITOR_MESSAGE

inline constexpr char WrapSeparator = '\7';

enum : unsigned {
    FR_DOWN = 0x1,
    FR_WHOLEWORD = 0x2,
    FR_MATCHCASE = 0x4,
    FR_FINDNEXT = 0x8,
    FR_REPLACE = 0x10,
    FR_REPLACEALL = 0x20,
    FR_DIALOGTERM = 0x40
};

struct FINDREPLACE {
    unsigned Flags = 0;
    const char* lpstrFindWhat = "";
    const char* lpstrReplaceWith = "";
};
