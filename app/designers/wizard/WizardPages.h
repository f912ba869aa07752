/*
 * Declares the builder's pages together with their input fields. Member initialisers create the
 * fields before the constructor's body runs, so the Add methods can rely on them and only have to
 * lay them out. HomePage and FileName read straight from the fields, so there is no second copy of
 * the input to keep in step. Only the file agreed to be replaced is remembered beside them.
 */
#pragma once

#include "app/html/HomePageHtml.h"
#include "platform/base/Files.h"
#include "platform/desktop/Controls.h"
#include "platform/desktop/Layout.h"

#include <QStackedWidget>

/// The six pages of the home page builder. A page that has fields has its first one as its focus proxy.
class TWizardPages : public QStackedWidget {
    Q_OBJECT

public:
    TWizardPages();

    THomePage HomePage() const;
    TPath FileName() const { return TextOf(SaveBrowseEdit); }

    /// True when the Browse dialog has already asked whether this file may be overwritten.
    bool HasAgreedToReplace(const TPath& file) const { return IsSameFile(file, FAgreedFile); }

private:
    // The two fields of one row on the links page.
    struct TLinkFields {
        QLineEdit* text;
        QLineEdit* url;
    };

    void AddPage(const QString& name, QWidget* firstField, const std::vector<TLayoutItem>& items);
    void AddIntroPage();
    void AddTitlePage();
    void AddImagePage();
    void AddTextPage();
    void AddLinksPage();
    void AddSavePage();

    void ImageBrowseButtonClick();
    void SaveBrowseButtonClick();

    // Empty until an existing file is chosen in the save dialog, and emptied again when a new name
    // is chosen there.
    TPath FAgreedFile;

    QLineEdit* const TitleEdit = NewEdit("TitleEdit");
    QLineEdit* const SubHeadingEdit = NewEdit("SubHeadingEdit");
    QCheckBox* const HRAfterHeadingsCheck =
        NewCheckBox("HRAfterHeadingsCheck", "Put a Horizontal Rule (line) after headings", true);
    QCheckBox* const CenterCheck = NewCheckBox("CenterCheck", "Center headings on the page");
    QLineEdit* const ImageFileNameEdit = NewEdit("ImageFileNameEdit");
    QPushButton* const ImageBrowseButton = NewButton("ImageBrowseButton", "&Browse");
    QCheckBox* const CenterImageCheck = NewCheckBox("CenterImageCheck", "Center the image on the page");
    QPlainTextEdit* const ParagraphMemo = NewMemo("ParagraphMemo");
    QCheckBox* const CenterParagraphCheck =
        NewCheckBox("CenterParagraphCheck", "Center this paragraph on the page");
    // The size of this array decides how many rows the links page shows and how many links
    // HomePage fills in.
    const std::array<TLinkFields, 3> FLinks = {{
        {NewEdit("LinkDesc1Edit"), NewEdit("LinkURL1Edit")},
        {NewEdit("LinkDesc2Edit"), NewEdit("LinkURL2Edit")},
        {NewEdit("LinkDesc3Edit"), NewEdit("LinkURL3Edit")},
    }};
    QLineEdit* const SaveBrowseEdit = NewEdit("SaveBrowseEdit");
    QPushButton* const SaveBrowseButton = NewButton("SaveBrowseButton", "Browse");
};
