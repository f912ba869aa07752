/*
 * Rebuilds the text of the box from the layout of its blocks, with a line end at each wrap that
 * follows a blank.
 */
#include "app/designers/wizard/ShownLines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

TStrings ShownLinesOf(const QPlainTextEdit* memo)
{
    const QTextDocument* document = memo->document();
    QStringList paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays out a block that was never in view
        QString text = block.text();
        // Goes from the last line up, since an inserted line end would shift the starts of the
        // lines after it.
        for (int line = block.layout()->lineCount() - 1; line > 0; --line) {
            const int start = block.layout()->lineAt(line).textStart();
            if (start > 0 && text[start - 1] == u' ')
                text.insert(start, u'\n');
        }
        paragraphs << text.replace(QChar::LineSeparator, u'\n');
    }
    return SplitLines(paragraphs.join(u'\n').toStdString());
}
