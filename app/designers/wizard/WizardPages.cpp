/*
 * Builds the six pages of the home page builder and gathers the input into one THomePage. The
 * constructor adds the pages in the order of the steps, each through AddPage, which sets its name,
 * layout and first field. The fields belong to the whole stack of pages, so values last while the
 * user goes back and forth, and HomePage can read them together. The Browse handlers put a chosen
 * file into a field, and the one for saving also records which existing file may be replaced.
 */
#include "app/designers/wizard/WizardPages.h"

#include "app/designers/wizard/ShownLines.h"
#include "app/html/LinkTarget.h"
#include "platform/desktop/FileDialogs.h"

#include <QStyle>

namespace {

QLabel* NewHeading(const QString& text)
{
    QLabel* heading = NewParagraph(text);
    QFont font = heading->font();
    font.setBold(true);
    // A font that is sized in pixels reports -1 here and only becomes bold. One of 12 points grows
    // to 15.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    heading->setFont(font);
    return heading;
}

} // namespace

TWizardPages::TWizardPages()
{
    // 444 is the lower limit, and a larger font widens the pages: at 8 pixels for an average
    // character, 66 of them need 528.
    setMinimumWidth(std::max(444, 66 * fontMetrics().averageCharWidth()));
    // The order of these calls fixes the page indexes, because addWidget appends. They agree with
    // the values of TWizardStep, from Intro at 0 to Save at 5, so a new page needs its place in
    // both.
    AddIntroPage();
    AddTitlePage();
    AddImagePage();
    AddTextPage();
    AddLinksPage();
    AddSavePage();

    for (QPushButton* browse : {ImageBrowseButton, SaveBrowseButton})
        browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    OnClick(ImageBrowseButton, [this] { ImageBrowseButtonClick(); });
    OnClick(SaveBrowseButton, [this] { SaveBrowseButtonClick(); });
}

void TWizardPages::AddPage(const QString& name, QWidget* firstField, const std::vector<TLayoutItem>& items)
{
    auto* page = NewNamed<QWidget>(name);
    page->setLayout(Column(items));
    page->layout()->setContentsMargins(0, 4, 4, 4);
    page->layout()->setSpacing(10);
    // Focus given to the page passes on to this field. The intro page has none and hands in
    // nullptr, which means no proxy.
    page->setFocusProxy(firstField);
    addWidget(page);
}

void TWizardPages::AddIntroPage()
{
    AddPage(
        "Intro", nullptr,
        {
            NewHeading("Welcome to Vornik Pro's HTML Page Builder"),
            NewParagraph("This tool is designed to help you quickly and easily design your own Home Page "
                         "for the World Wide Web."),
            NewParagraph("You will be asked a few simple questions and then Vornik Pro will generate a "
                         "text file containing your information marked up with some HTML tags."),
            NewParagraph("You can then use Vornik Pro to edit the file and make changes to the HTML file."),
            NewParagraph("Press the 'Next' button when you are ready to begin."),
            NewParagraph("You can abort the whole process at any time by pressing the 'Cancel' button."),
            Stretch,
        });
}

void TWizardPages::AddTitlePage()
{
    AddPage("Title", TitleEdit,
            {
                NewHeading("Title and Heading"),
                NewParagraph("In the space provided below, enter some text to be used as the Title for your "
                             "home page.  This will also be used as the top-level heading for the page."),
                TitleEdit,
                Labelled("You can also specify a subheading:", SubHeadingEdit),
                HRAfterHeadingsCheck,
                CenterCheck,
                Stretch,
            });
}

void TWizardPages::AddImagePage()
{
    AddPage("Image", ImageFileNameEdit,
            {
                NewParagraph("You may want to include an image on your home page to increase its visual "
                             "appeal or to provide additional information.  It could be a picture of you, a "
                             "company logo, or any other picture you like."),
                NewParagraph("The image file for your picture should be in GIF or xbm format.  Some WWW "
                             "browsers, such as the Netscape navigator can also display inline JPEG images."),
                NewParagraph("Type the file name below or press the 'Browse' button to select it.  The image "
                             "file should be put in the same directory as your HTML file."),
                Labelled("Image file:", Row({ImageFileNameEdit, ImageBrowseButton})),
                CenterImageCheck,
                Stretch,
            });
}

void TWizardPages::AddTextPage()
{
    ParagraphMemo->setMinimumSize(393, 125);
    // Unlike the other pages, this one does not end in a Stretch, so spare height is left to the
    // memo.
    AddPage("Text", ParagraphMemo,
            {
                NewParagraph("You should also have some text on your home page to describe yourself or to "
                             "provide any other kind of information you like."),
                Labelled("Enter the text below:", ParagraphMemo),
                CenterParagraphCheck,
            });
}

void TWizardPages::AddLinksPage()
{
    std::vector<TLayoutItem> items = {
        NewParagraph("You can also have links on your page to other related information, or maybe just some "
                     "of your favorite sites on the World Wide Web.  Any or all of these can be left blank."),
    };
    // One row for each entry of FLinks, which is why the items are collected in a vector first.
    // Another entry there gives another row here.
    for (const TLinkFields& link : FLinks)
        items.emplace_back(Row({Labelled("Link Text", link.text), Labelled("URL", link.url)}));
    items.emplace_back(Stretch);
    AddPage("Links", FLinks.front().text, items);
}

void TWizardPages::AddSavePage()
{
    AddPage("Save", SaveBrowseEdit,
            {
                NewParagraph("Vornik Pro is now ready to generate the HTML for your home page.  You must now "
                             "specify a filename to save the resulting HTML document.  If you would like to "
                             "make any changes, you can use the 'Previous'  and 'Next' buttons to move back "
                             "and forth."),
                NewParagraph("When you are ready to generate your home page, press the 'Finish' button."),
                Labelled("File Name:", Row({SaveBrowseEdit, SaveBrowseButton})),
                Stretch,
            });
}

THomePage TWizardPages::HomePage() const
{
    // Reads the fields as they stand at the time of the call. The paragraph comes with the line
    // breaks of the box, so the same text can give other lines when the box has another width.
    THomePage page = {.title = TextOf(TitleEdit),
                      .subHeading = TextOf(SubHeadingEdit),
                      .ruleAfterHeadings = HRAfterHeadingsCheck->isChecked(),
                      .centerHeadings = CenterCheck->isChecked(),
                      .imageFile = TextOf(ImageFileNameEdit),
                      .centerImage = CenterImageCheck->isChecked(),
                      .paragraph = ShownLinesOf(ParagraphMemo),
                      .centerParagraph = CenterParagraphCheck->isChecked()};
    // Entries keep their index, so a row left blank still takes its place among the links.
    // page.links must have room for as many as FLinks holds.
    for (size_t i = 0; i < FLinks.size(); ++i)
        page.links[i] = {TextOf(FLinks[i].text), TextOf(FLinks[i].url)};
    return page;
}

void TWizardPages::ImageBrowseButtonClick()
{
    const TFileDialog options = {.title = "Select Image",
                                 .filter =
                                     "GIF Files (*.gif)|*.gif|JPEG Files (*.jpg)|*.jpg|All files (*.*)|*.*"};
    // Without a chosen file the field keeps its text. In the join below, an absolute file name
    // replaces the current folder and a relative one is added to it. An empty name adds just a
    // separator, which parent_path takes off again, leaving the current folder.
    if (const std::optional<TPath> image = ChooseFileToOpen(window(), options))
        // From the folder of the page as its name stands now, which the user names on a later page: the
        // current folder until then.
        SetText(ImageFileNameEdit,
                RelativeUrl(*image, (std::filesystem::current_path() / FileName()).parent_path()));
}

void TWizardPages::SaveBrowseButtonClick()
{
    const TFileDialog options = {.title = "Home Page Filename",
                                 .filter = DocumentFilter,
                                 .fileName = "HOMEPAGE.HTM",
                                 .overwritePrompt = true};
    // Without a chosen file, both the name and the earlier agreement stay as they were.
    if (const std::optional<TPath> file = ChooseFileToSave(window(), options)) {
        SetText(SaveBrowseEdit, file->string());
        // Set anew with each choice, so that agreement to replace one file does not linger after
        // another is picked. If a file with the new name turns up before saving, no agreement is
        // on record for it. The field can also be changed by hand later; HasAgreedToReplace
        // compares files, so the agreement does not pass to the other name.
        FAgreedFile = FileExists(*file) ? *file : TPath(); // about a new name it has asked nothing
    }
}
