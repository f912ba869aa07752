#pragma once

#include "editlib/Zelkaru.h"
#include "editlib/tools/Question.h"
#include "editlib/window/FindReplaceDialog.h"
#include "editlib/window/TextView.h"
#include "platform/base/Files.h"
#include "platform/desktop/MessageBoxes.h"

#include <QPointer>

struct TReadResult;

/// The edit window: answers the host's requests and the user's keys and mouse, and reports back.
/// The editing itself is done in editlib/text and editlib/tools.
///
/// The host may free the window whenever it has control: during a report, or while a question is up. The
/// request then ends with TOwnerClosed (see platform/desktop/Modal.h).
class TSuperEdit : public TTextView {
    Q_OBJECT

public:
    explicit TSuperEdit(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // SuperEdit.cpp: the response table, and what the rest shares
    LRESULT Dispatch(const TMessage& message);
    /// Makes a Windows-1252 page that has come to declare UTF-8 a UTF-8 one.
    void FollowDeclaration();
    void Report(unsigned message, WPARAM wParam, LPARAM lParam);
    void ReportCaret();
    void ScrollToCaret();
    /// A text of the host, or of a dialog, as it goes into this document; and the other way.
    std::string ToDocument(std::string_view text) const;
    std::string FromDocument(std::string_view bytes) const;
    TBoxAnswer ShowBox(const TMessageBox& box);
    void EvLineChange(std::int16_t count);
    void EvBusyCursor(WPARAM mode);
    void EvSetFont(const LOGFONT& font);
    void EvInsert(std::string_view text);
    void EvWrapTags(std::string_view pair);
    bool EvUndo();

    // SuperEditInput.cpp
    void EvSetFocus() { ShowCaret(true); }
    void EvKillFocus() { ShowCaret(false); }
    void EvKeyDown(WPARAM key, Qt::KeyboardModifiers modifiers);
    void EvChar(WPARAM character, Qt::KeyboardModifiers modifiers);
    std::string TypedCharacter(char32_t character) const;
    void EvMouse(const QMouseEvent& event);
    void ExtendDrag();
    void EndDrag();
    void ScrollTowardsPointer();

    // SuperEditFiles.cpp
    /// False when the file was refused.
    bool EvOpenFile(std::string_view path);
    void EvInsertFile(std::string_view path);
    void EvSetFileName(std::string_view path) { FFileName = path; }
    bool EvGetDirtyFlag() { return Editor().Document().IsDirty(); }
    bool EvSetDirtyFlag(WPARAM dirty);
    bool EvFileSave(std::string* failure);
    void EvFileSaveAs();
    /// False when there is no file name, or the user would rather keep the part of the file that was not
    /// read. Throws TFileError.
    bool SaveUnderFileName();
    void EvFileClose();
    void EvSetDosMode() { Editor().Document().SetLineEnds(TLineEnds::Dos); }
    void EvSetUnixMode() { Editor().Document().SetLineEnds(TLineEnds::Unix); }
    void ReportReadCount(int count);
    void FinishReading(const TReadResult& result, std::string_view path);

    // SuperEditClipboard.cpp
    bool EvCut();
    bool EvCopy();
    bool EvPaste();
    bool EvDelete();
    void EvClear();
    void EvSelectAll();
    bool CopyToClipboard();

    // SuperEditSearch.cpp
    bool EvFind() { return OpenFindDialog(TFindDialogKind::Find); }
    bool EvReplace() { return OpenFindDialog(TFindDialogKind::Replace); }
    void EvFindNext();
    void EvDoSearch(const FINDREPLACE& request);
    bool EvFindNotification(const FINDREPLACE& request);
    bool OpenFindDialog(TFindDialogKind kind);
    void DoSearch();
    void ShowSearchFailure();

    // SuperEditTools.cpp
    bool EvStripTags();
    void EvMakeList(std::string_view tagName);
    void EvDList();
    bool EvAutoP();
    bool EvIntelliTag();
    void EvConvertChars();
    void EvConvertEntities();
    void FinishConversion(bool foundAny);
    TAsk Asking(const std::string& caption, TBoxIcon icon = TBoxIcon::Question);

    TPath FFileName;
    /// A file of which only a part was read: saving over it needs the user's consent.
    TPath FPartlyReadFile;
    bool FIsClosed = false;
    int FDispatchDepth = 0;

    /// Where the selection that the mouse is making began.
    std::optional<TTextPos> FDragAnchor;
    QPoint FDragPoint;
    QTimer FDragScrollTimer;

    TFindData FFindData;
    QPointer<TFindReplaceDialog> FFindDialog;
};
