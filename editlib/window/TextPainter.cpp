/*
 * Paints lines in two phases: glyphs are gathered first and drawn at the end. The constructor
 * fills the area with paper, then AddLine walks the visible characters of a line, splits them into
 * colour runs and files each glyph under its font and colour. Selection backgrounds are painted at
 * once during that walk. Finish then draws the gathered glyphs, so it must come after the last
 * AddLine, or no text appears.
 */
#include "editlib/window/TextPainter.h"

#include "editlib/window/SharedSettings.h"
#include "platform/desktop/Fonts.h"

#include <QGlyphRun>
#include <QPalette>

TTextPainter::TTextPainter(QPainter& painter, const QPalette& palette, const QRect& area, qint64 scrollX,
                           const TEditor& editor, TLineLayout& layout)
    : FPainter(painter), FPalette(palette), FArea(area), FScrollX(scrollX), FEditor(editor), FLayout(layout)
{
    painter.fillRect(area, PaperColor(palette));
}

void TTextPainter::AddLine(int line, int y, bool isComment)
{
    const TGlyphTable& font = FLayout.Glyphs();
    const std::string_view text = FEditor.Lines()[line];
    // A slanted or wide glyph reaches into its neighbours' cells.
    const int overhang = font.AverageWidth();
    // Both limits are in line coordinates, not view coordinates. With a scroll of 100, an area
    // from 0 to 50 and an overhang of 8, characters from about x 92 up to 158 are handled.
    const qint64 right = FScrollX + FArea.right() + overhang;
    auto [column, x] = FLayout.PlaceAt(line, FScrollX + FArea.left() - overhang);

    const auto isVisible = [&text, right](int column, qint64 x) {
        return column < std::ssize(text) && x <= right;
    };
    // The first visible column may lie in the middle of a run, for instance inside a long tag, so
    // the run's real start is looked up to get its colour right.
    int runStart = isVisible(column, x) ? FLayout.RunStartBefore(line, column) : 0;
    while (isVisible(column, x)) {
        const TColorRun run = RunAt(line, runStart, isComment);
        const qint64 runX = x;
        // A character that begins inside the run is taken whole, even if it ends beyond it, and
        // keeps this run's colour.
        while (column < run.end && x <= right) {
            const TLineLayout::TCharacter character = FLayout.CharacterAt(text, column, x);
            const QPointF place(static_cast<qreal>(x - FScrollX), y + font.Ascent());
            if (character.shape) {
                for (const TGlyphTable::TPlacedGlyph& glyph : character.shape->glyphs)
                    AddGlyph(run.state, glyph.font, glyph.index, place + glyph.offset);
            } else if (text[column] != ' ' && text[column] != '\t' && character.glyph->width > 0) {
                AddGlyph(run.state, character.glyph->font, character.glyph->index,
                         place + character.glyph->offset);
            }
            x = character.next;
            column += character.length;
        }
        // Filled while the glyphs are still only collected, so the text of this row and its
        // neighbours lands on top of the highlight.
        if (run.state == TColorState::Selection) {
            FPainter.fillRect(static_cast<int>(runX - FScrollX), y, static_cast<int>(x - runX),
                              font.LineHeight(), FPalette.color(QPalette::Active, QPalette::Highlight));
        }
        runStart = run.end;
    }
}

void TTextPainter::Finish()
{
    // Undoes the numbering of AddGlyph. If there were five states, slot 7 would be font 1 with
    // state 2.
    for (size_t each = 0; each < FGlyphs.size(); ++each) {
        const TGlyphs& glyphs = FGlyphs[each];
        if (glyphs.indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(FLayout.Glyphs().Fonts()[each / ColorStateCount]);
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        FPainter.setPen(ColorOf(static_cast<TColorState>(each % ColorStateCount)));
        FPainter.drawGlyphRun({}, run);
    }
}

void TTextPainter::AddGlyph(TColorState state, int font, quint32 index, const QPointF& place)
{
    const size_t each = font * size_t{ColorStateCount} + static_cast<int>(state);
    // Font numbers turn up as lines are added, so the table grows on demand. Slots skipped over
    // stay empty, and Finish passes them by.
    if (each >= FGlyphs.size())
        FGlyphs.resize(each + 1);
    FGlyphs[each].indexes.append(index);
    FGlyphs[each].positions.append(place);
}

TColorRun TTextPainter::RunAt(int line, int start, bool isComment) const
{
    const TDocument& document = FEditor.Document();
    const int length = document.Lines().Length(line);
    // While anything is selected, nothing else has a colour.
    if (const TSelection& selection = FEditor.Selection(); !selection.IsEmpty()) {
        const auto columnOf = [&](const TTextPos& end) {
            return std::clamp(end, document.At(line, 0), document.LineEnd(line)).Column();
        };
        if (start < columnOf(selection.First()))
            return {TColorState::Text, columnOf(selection.First())};
        if (start < columnOf(selection.Last()))
            return {TColorState::Selection, columnOf(selection.Last())};
        return {TColorState::Text, length};
    }
    if (!SharedSettings().colors.isOn)
        return {TColorState::Text, length};
    return isComment ? TColorRun{TColorState::Comment, length} : NextColorRun(document.Lines()[line], start);
}

QColor TTextPainter::ColorOf(TColorState state) const
{
    const TSyntaxColors& colors = SharedSettings().colors;
    switch (state) {
    // The active palette group is used here as for the highlight, so a selection keeps its colours
    // when the window loses focus.
    case TColorState::Selection: return FPalette.color(QPalette::Active, QPalette::HighlightedText);
    case TColorState::Tag: return colors.tags;
    case TColorState::Entity: return colors.entities;
    case TColorState::Comment: return colors.comments;
    default: return colors.text;
    }
}
