/*
 * Edits one custom button, known by its number. The constructor loads the stored opening and
 * closing texts into the two memos, while the caption comes from the caller. Confirm writes all
 * three back under the same number.
 */
#include "app/dialogs/CustomButtonEditor.h"

#include "app/settings/CustomButtons.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Strings.h"

#include <algorithm>

TCustomButtonEditor::TCustomButtonEditor(QWidget* owner, int number, const std::string& caption)
    : TDialog(owner, "CustomButtonEditor", "Edit Custom Button: " + ToQString(caption)), FNumber(number)
{
    // Read before setFont below, as afterwards fontInfo would give the size of the bold font and
    // the memos would take that over.
    const int desktopSize = fontInfo().pixelSize();
    // The editor's own font is a bold one of 11 pixels, or of the desktop's size where that is larger.
    QFont bold = font();
    bold.setBold(true);
    // A desktop size of 9 gives 11, one of 15 stays 15.
    bold.setPixelSize(std::max(11, desktopSize));
    setFont(bold);
    for (QPlainTextEdit* memo : {Memo, Memo2}) {
        memo->setFont(SourceFont(desktopSize));
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    Memo->setMinimumSize(402, 127);
    Memo2->setMinimumSize(402, 73);
    setLayout(Column({
        Labelled("Button Text", CaptionEdit),
        Labelled("Opening Tag", Memo),
        Labelled("Closing Tag", Memo2),
        Buttons(
            {.ok = "OKButton", .cancel = "CancelButton", .help = "BitBtn1", .helpTopic = "custom_buttons"}),
    }));
    resize(minimumSizeHint().expandedTo({429, 349})); // left to themselves, the memos are much taller

    const TCustomButtonDefinition stored = LoadCustomButton(number);
    SetText(CaptionEdit, caption);
    // With the whole caption selected, typing replaces it.
    CaptionEdit->selectAll();
    SetLines(Memo, stored.opening);
    SetLines(Memo2, stored.closing);
}

// All three values are saved together from the controls. If saving throws, true is not returned.
bool TCustomButtonEditor::Confirm()
{
    SaveCustomButton(FNumber, {.caption = Caption(), .opening = LinesOf(Memo), .closing = LinesOf(Memo2)});
    return true;
}
