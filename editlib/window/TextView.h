#pragma once

#include "editlib/text/ColorRuns.h"
#include "editlib/text/Editor.h"
#include "editlib/window/LineLayout.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <memory>

/// Shows an editor: its text, selection and caret, scrolled by whole lines and average characters.
/// It does not watch the editor; call ShowChanges after working on it.
class TTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    TTextView(QWidget* parent, std::shared_ptr<TEditor> editor, const QFont& font);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    TEditor& Editor() const { return *FEditor; }
    /// For a command that must outlive the window, should that be closed while the command waits.
    std::shared_ptr<TEditor> KeepEditorAlive() const { return FEditor; }

    void SetTextFont(const QFont& font);
    int CharWidth() const { return FLayout.Glyphs().AverageWidth(); }
    int LineHeight() const { return FLayout.Glyphs().LineHeight(); }
    int LinesOnPage() const { return viewport()->height() / LineHeight(); }
    bool HasRealSize() const;

    /// Has whatever differs from what is shown repainted, and no more.
    void ShowChanges();
    /// Also shows the changes.
    void RevealCaret();
    void ShowCaret(bool show);

    /// The position nearest to a point of the viewport.
    TTextPos PointToPos(const QPoint& point);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int TopLine() const;
    int BottomLine() const;
    qint64 ScrollX() const;
    /// The top left corner of the character's cell; far outside the viewport it is only roughly right.
    QPoint PosToPoint(const TTextPos& position);

    void AbsorbTextChange();
    void InvalidateLines(int first, int last);
    void InvalidateSelectionChange();
    void InvalidateCommentChange();
    void UpdateScrollRanges();
    void PlaceCaret();
    void BlinkCaret();

    std::shared_ptr<TEditor> FEditor;
    TLineLayout FLayout;
    TCommentMarks FComments;

    TSelection FShownSelection;
    int FLastShownRow = 0; ///< below it there is only paper
    /// For each row, whether it is part of a comment. A comment that opens above the top row does not count.
    std::vector<bool> FCommentRows;

    QRect FCaretRect;
    bool FHasCaret = true;
    bool FCaretIsLit = true;
    QTimer FBlinkTimer;
};
