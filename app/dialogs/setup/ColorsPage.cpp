/*
 * Lets the user pick a colour for four kinds of text and see the result on a sample. The colour
 * grid works on the caller's `syntax`, and its Picked signal runs DrawPreview, which reads the
 * same object through FSyntax.
 */
#include "app/dialogs/setup/ColorsPage.h"

#include "app/dialogs/setup/BoundControls.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Layout.h"

#include <QDate>

TColorsPage::TColorsPage(TSyntaxSetup& syntax) : FSyntax(syntax)
{
    ColorGrid2->AddForeground(NormalTextRadio, syntax.text);
    ColorGrid2->AddForeground(HTMLTagsRadio, syntax.tags);
    ColorGrid2->AddForeground(EntitiesRadio, syntax.entities);
    ColorGrid2->AddForeground(CommentsRadio, syntax.comments);
    PaintBox1->setFont(SourceFont(12));
    DrawPreview();
    connect(ColorGrid2, &TColorGrid::Picked, this, &TColorsPage::DrawPreview);

    QLayout* classes = Column({NormalTextRadio, HTMLTagsRadio, EntitiesRadio, CommentsRadio, Stretch});
    classes->setSpacing(12);
    setLayout(Column({
        NewBoundCheckBox("SyntaxHighlighting", "Use Syntax Highlighting", syntax.enabled),
        Row({
            Labelled("", classes),
            Labelled("Text Color", Column({ColorGrid2, Stretch})),
            Labelled("Editor Preview", PaintBox1),
        }),
    }));
    layout()->setSpacing(14);
}

// Each inner list is one line of the sample, cut into runs of text and colour. The second line has
// three: two tags in the tag colour around "Centered" in the text colour.
void TColorsPage::DrawPreview()
{
    const QString year = QString::number(QDate::currentDate().year());
    PaintBox1->Display(
        PaperColor(palette()),
        {
            {{"This is normal text.", FSyntax.text}},
            {{"<CENTER>", FSyntax.tags}, {"Centered", FSyntax.text}, {"</CENTER>", FSyntax.tags}},
            {{"Copyright", FSyntax.text}, {" &#169; ", FSyntax.entities}, {year, FSyntax.text}},
            {{"<!-- A Comment -->", FSyntax.comments}},
        });
}
