/*
 * A page that ties radio buttons for four kinds of text to one colour grid and one preview.
 */
#pragma once

#include "app/dialogs/ColorGrid.h"
#include "app/dialogs/ColorPreview.h"
#include "app/settings/Setup.h"
#include "platform/desktop/Controls.h"

/// Chooses the colours of syntax highlighting. It changes `syntax` in place.
class TColorsPage : public QWidget {
    Q_OBJECT

public:
    explicit TColorsPage(TSyntaxSetup& syntax);

private:
    void DrawPreview();

    // The page reads the colours through this and does not own them, so the caller's object must
    // outlive the page.
    const TSyntaxSetup& FSyntax;

    // Starts checked, so one kind of text is chosen from the outset.
    QRadioButton* const NormalTextRadio = NewRadioButton("NormalTextRadio", "Normal Text", true);
    QRadioButton* const HTMLTagsRadio = NewRadioButton("HTMLTagsRadio", "HTML Tags");
    QRadioButton* const EntitiesRadio = NewRadioButton("EntitiesRadio", "Character Entities");
    QRadioButton* const CommentsRadio = NewRadioButton("CommentsRadio", "HTML Comments");
    TColorGrid* const ColorGrid2 = NewNamed<TColorGrid>("ColorGrid2");
    TColorPreview* const PaintBox1 = NewNamed<TColorPreview>("PaintBox1");
};
