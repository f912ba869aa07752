#pragma once

#include "editlib/Zelkaru.h"
#include "platform/base/Files.h"

#include <QPointer>
#include <QWidget>

/// A document window. It hosts one edit window, which holds the text, and turns the program's commands and
/// the user's keys into requests to it. Texts are given in UTF-8.
///
/// The window may be closed while a request asks the user something; the request then throws TOwnerClosed.
class TMDIChild : public QWidget {
    Q_OBJECT

public:
    explicit TMDIChild(std::string_view caption);
    ~TMDIChild() override;

    /// Call once the window has its place and size. When the library has no edit window left, this says so,
    /// and the document window stays without one: all its requests then do nothing.
    void CreateEditWindow(const LOGFONT& font);

    const std::string& Caption() const { return FCaption; }
    /// The full path of the document's file; empty while it has none.
    const TPath& Path() const { return FPath; }

    /// False when the edit window refused the file (UTF-16 or UTF-32): then this window closes.
    bool OpenFile(const TPath& path);
    void InsertFile(const TPath& path);
    /// Goes on to SaveAs when there is no file yet, or it cannot be written; the user first learns why not.
    /// False when nothing was saved.
    bool Save();
    bool SaveAs();
    /// Writes the text to another file; name and modified state stay as they are. False when the user chose
    /// not to write it after all. Throws TFileError.
    bool SaveCopy(const TPath& path);
    void SetDosMode() { Send(EDITDLL_FILESETDOSMODE); }
    void SetUnixMode() { Send(EDITDLL_FILESETUNIXMODE); }
    bool IsModified() { return Send(EDITDLL_GetDirtyFlag) != 0; }
    /// Offers to save a modified document. False when the window must stay open.
    bool FormCloseQuery();

    void InsertText(std::string_view text);
    void WrapTags(std::string_view opening, std::string_view closing);
    void MakeList(std::string_view kind);
    void MoveCaretByLines(int count) { Send(EDITDLL_LineChange, count); }
    void ApplyFont(const LOGFONT& font) { Send(EDITDLL_SetFont, 0, reinterpret_cast<LPARAM>(&font)); }

    void Undo() { SendAndUpdate(EDITDLL_EDITUNDO); }
    void CutToClipboard() { SendAndUpdate(EDITDLL_EDITCUT); }
    void CopyToClipboard() { Send(EDITDLL_EDITCOPY); }
    void PasteFromClipboard() { SendAndUpdate(EDITDLL_EDITPASTE); }
    void DeleteSelection() { SendAndUpdate(EDITDLL_EDITDELETE); }
    void ClearAll() { SendAndUpdate(EDITDLL_EDITCLEAR); }
    void SelectAll() { Send(EDITDLL_EDITSELECTALL); }
    void Find() { Send(EDITDLL_EDITFIND); }
    void FindNext() { Send(EDITDLL_EDITFINDNEXT); }
    void Replace() { SendAndUpdate(EDITDLL_EDITREPLACE); }
    void StripTags() { SendAndUpdate(EDITDLL_StripTags); }
    void MakeDefinitionList() { SendAndUpdate(EDITDLL_DList); }
    void AutoParagraph() { SendAndUpdate(EDITDLL_AutoP); }
    void IntelligentTagInsert() { SendAndUpdate(EDITDLL_IntelliTag); }
    void ConvertEntities() { SendAndUpdate(EDITDLL_ConvertEntities); }
    void ConvertChars() { SendAndUpdate(EDITDLL_ConvertChars); }

    /// Shows the wait cursor over a document, if one is given, for as long as it lives.
    class TBusyCursor {
    public:
        explicit TBusyCursor(TMDIChild* document);
        TBusyCursor(const TBusyCursor&) = delete;
        ~TBusyCursor();

    private:
        QPointer<QWidget> FEditWnd;
    };

signals:
    /// A word for the status bar: "Modified", "QuickKey", how much has been read, or nothing.
    void StateChanged(const QString& text);
    /// The modified flag has just been polled, after each command that may have changed the text.
    void StatusUpdated();
    /// Both count from 1.
    void CaretMoved(int column, int line);
    void ContextMenuWanted();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MDIChild.cpp
    void WndProc(const TMessage& message);
    LRESULT Send(unsigned request, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendText(unsigned request, const std::string& text);
    void SendAndUpdate(unsigned request);
    void UpdateStatus();
    void SetCaption(std::string_view caption);
    void ResizeEditWindow();

    // MDIChildSaving.cpp
    /// Writes the file that the edit window has by now, `path`. False when nothing was written: `failure`
    /// then says why, or stays empty when there is nothing to tell (no name, or the user declined).
    bool WriteFile(const TPath& path, std::string& failure);
    bool SaveUnderName(const TPath& path, std::string& failure);
    /// True when `path` is the document's file and someone has written to it, or put another file in its
    /// place, since this window last read or wrote it.
    bool HasChangedElsewhere(const TPath& path) const;
    bool MayOverwriteChanges(const TPath& path);

    // MDIChildKeys.cpp
    bool HandleTabKey(const QEvent& event);
    void WMChar(const TMessage& message);
    void WMSysChar(const TMessage& message);
    void InsertQuickKey(WPARAM letter);

    HWND FEditWnd = nullptr;
    std::string FCaption;
    TPath FPath;
    /// The document's file when this window last read or wrote it; nothing when there was none.
    std::optional<TFileStamp> FFileStamp;
    bool FSawTabPress = false;
};
