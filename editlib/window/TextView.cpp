#include "editlib/window/TextView.h"

#include "editlib/window/QuietScrollBar.h"
#include "editlib/window/TextPainter.h"

#include <QApplication>
#include <QPaintEvent>

namespace {

constexpr int CaretWidth = 2;

/// By how many units to scroll so that an offset comes to lie between 0 and the limit. Less than one unit
/// beyond the limit is left alone.
int UnitsToScroll(qint64 offset, int limit, int unit)
{
    if (offset < 0)
        return static_cast<int>((offset - unit + 1) / unit);
    return static_cast<int>(std::max<qint64>(0, offset - std::max(0, limit)) / unit);
}

} // namespace

TTextView::TTextView(QWidget* parent, std::shared_ptr<TEditor> editor, const QFont& font)
    : QAbstractScrollArea(parent), FEditor(std::move(editor)), FLayout(FEditor->Lines(), font),
      FComments(FEditor->Lines()), FShownSelection(FEditor->Selection())
{
    setFrameShape(NoFrame);
    setVerticalScrollBar(new TQuietScrollBar);
    setHorizontalScrollBar(new TQuietScrollBar);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bars never come or go, so a new range need not have the view laid out again.
    for (const QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        disconnect(bar, &QScrollBar::rangeChanged, this, nullptr);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    connect(&FBlinkTimer, &QTimer::timeout, this, &TTextView::BlinkCaret);
}

QVariant TTextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImCursorRectangle ? FCaretRect : QAbstractScrollArea::inputMethodQuery(query);
}

void TTextView::SetTextFont(const QFont& font)
{
    FLayout.SetFont(font);
    viewport()->update();
    ShowChanges();
}

bool TTextView::HasRealSize() const
{
    return !size().isEmpty() && viewport()->width() > 2 * CharWidth() && viewport()->height() > 0;
}

void TTextView::ShowChanges()
{
    AbsorbTextChange();
    UpdateScrollRanges();
    InvalidateSelectionChange();
    InvalidateCommentChange();
    PlaceCaret();
    FLastShownRow = BottomLine() - TopLine();
}

void TTextView::RevealCaret()
{
    AbsorbTextChange();
    if (HasRealSize()) {
        // The caret keeps two lines and two characters away from the far edges.
        const auto scroll = [](QScrollBar* bar, qint64 place, int extent, int unit) {
            const int value =
                bar->value() + UnitsToScroll(place - qint64{bar->value()} * unit, extent - 2 * unit, unit);
            bar->setMaximum(std::max(value, bar->maximum()));
            bar->setValue(value);
        };
        const TTextPos& caret = FEditor->Caret();
        scroll(verticalScrollBar(), qint64{caret.Line()} * LineHeight(), viewport()->height(), LineHeight());
        scroll(horizontalScrollBar(), FLayout.XOf(caret.Line(), caret.Column()), viewport()->width(),
               CharWidth());
    }
    ShowChanges();
}

void TTextView::ShowCaret(bool show)
{
    FHasCaret = show;
    viewport()->update(FCaretRect);
    PlaceCaret();
}

TTextPos TTextView::PointToPos(const QPoint& point)
{
    AbsorbTextChange();
    const TDocument& document = FEditor->Document();
    const int line = std::max(0, TopLine() + point.y() / LineHeight());
    if (line >= document.Lines().Count())
        return document.End();

    // The nearer edge of the character under the point, so a narrow one is not missed in a proportional font.
    const qint64 x = ScrollX() + point.x();
    const TLineLayout::TPlace before = FLayout.PlaceAt(line, x);
    const TLineLayout::TPlace after = FLayout.After(line, before);
    return document.At(line, x - before.x > after.x - x ? after.column : before.column);
}

void TTextView::paintEvent(QPaintEvent* event)
{
    AbsorbTextChange();
    QPainter painter(viewport());
    const QRect area = event->rect();
    TTextPainter text(painter, palette(), area, ScrollX(), *FEditor, FLayout);
    // An accent over a tall letter, or under a low one, may reach into the row above or below, so the lines
    // next to the area are drawn too, clipped to it.
    const int firstRow = std::max(-TopLine(), area.top() / LineHeight() - 1);
    const int lastRow = std::min(FEditor->Lines().Count() - 1 - TopLine(), area.bottom() / LineHeight() + 1);
    for (int row = firstRow; row <= lastRow; ++row)
        text.AddLine(TopLine() + row, row * LineHeight(),
                     row >= 0 && row < std::ssize(FCommentRows) && FCommentRows[row]);
    text.Finish();

    if (FHasCaret && FCaretIsLit)
        painter.fillRect(FCaretRect, Qt::black);
}

void TTextView::resizeEvent(QResizeEvent*)
{
    ShowChanges();
}

void TTextView::scrollContentsBy(int, int)
{
    InvalidateLines(0, TChange::ToTheEnd);
    ShowChanges();
}

int TTextView::TopLine() const
{
    return verticalScrollBar()->value();
}

int TTextView::BottomLine() const
{
    return std::min(TopLine() + LinesOnPage(), FEditor->Lines().Count() - 1);
}

qint64 TTextView::ScrollX() const
{
    return qint64{horizontalScrollBar()->value()} * CharWidth();
}

QPoint TTextView::PosToPoint(const TTextPos& position)
{
    const auto nearby = [](qint64 offset) { return static_cast<int>(std::clamp<qint64>(offset, -1e6, 1e6)); };
    return {nearby(FLayout.XOf(position.Line(), position.Column()) - ScrollX()),
            nearby(qint64{position.Line() - TopLine()} * LineHeight())};
}

void TTextView::AbsorbTextChange()
{
    if (const std::optional<TChange> change = FEditor->Document().TakeChange()) {
        FLayout.Forget(*change);
        FComments.Forget(*change);
        InvalidateLines(change->firstLine, change->lastLine);
    }
}

void TTextView::InvalidateLines(int first, int last)
{
    // What a line draws may reach into the rows next to it.
    const int firstRow = std::max(0, first - TopLine() - 1);
    const int lastRow = std::min(last == TChange::ToTheEnd ? last : last - TopLine() + 1,
                                 std::max(FLastShownRow, BottomLine() - TopLine()));
    if (firstRow <= lastRow)
        viewport()->update(0, firstRow * LineHeight(), viewport()->width(),
                           (lastRow - firstRow + 1) * LineHeight());
}

void TTextView::InvalidateSelectionChange()
{
    const TSelection& now = FEditor->Selection();
    const TSelection before = std::exchange(FShownSelection, now);
    if (now.IsEmpty() != before.IsEmpty()) {
        InvalidateLines(0, TChange::ToTheEnd); // the syntax colours come or go
    } else if (!now.IsEmpty()) {
        for (const auto& [a, b] :
             {std::pair(before.First(), now.First()), std::pair(before.Last(), now.Last())}) {
            if (a != b)
                InvalidateLines(std::min(a, b).Line(), std::max(a, b).Line());
        }
    }
}

void TTextView::InvalidateCommentChange()
{
    FCommentRows.resize(LinesOnPage() + 1);
    bool staysOpen = false;
    for (int line = TopLine(); line <= BottomLine(); ++line) {
        const bool isComment = staysOpen || FComments.Opens(line);
        staysOpen = isComment && !FComments.Closes(line);
        if (FCommentRows[line - TopLine()] != isComment) {
            FCommentRows[line - TopLine()] = isComment;
            InvalidateLines(line, line);
        }
    }
}

void TTextView::UpdateScrollRanges()
{
    const TLines& lines = FEditor->Lines();
    verticalScrollBar()->setPageStep(std::max(1, LinesOnPage()));
    verticalScrollBar()->setMaximum(lines.Count() - 1);

    // Only the lines in view are measured. The layout keeps what it has measured of a long line, and carries
    // it over an edit, so measuring each to its end after every key stays cheap.
    constexpr int margin = 4;
    qint64 width = 0;
    for (int line = TopLine(); line <= BottomLine(); ++line)
        width =
            std::max(width, (FLayout.XOf(line, lines.Length(line)) + CharWidth() - 1) / CharWidth() + margin);
    // At the end of the range the longest line ends a little way in from the right.
    const int page = std::max(1, viewport()->width() / CharWidth());
    horizontalScrollBar()->setPageStep(page);
    horizontalScrollBar()->setMaximum(
        static_cast<int>(std::clamp<qint64>(width - page, 0, std::numeric_limits<int>::max() / 2)));
}

void TTextView::PlaceCaret()
{
    const QSize size =
        FEditor->IsOverwriting() ? QSize(3 * CaretWidth, LineHeight() / 2) : QSize(CaretWidth, LineHeight());
    const QRect rect(PosToPoint(FEditor->Caret()), size);
    if (rect != FCaretRect || !FCaretIsLit) {
        viewport()->update(std::exchange(FCaretRect, rect));
        viewport()->update(rect);
    }
    FCaretIsLit = true;
    if (const int period = QApplication::cursorFlashTime(); FHasCaret && period > 1)
        FBlinkTimer.start(period / 2);
    else
        FBlinkTimer.stop();
}

void TTextView::BlinkCaret()
{
    FCaretIsLit = !FCaretIsLit;
    viewport()->update(FCaretRect);
}
