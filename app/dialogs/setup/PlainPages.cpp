/*
 * Builds three pages of fields bound to members of the caller's `setup`, so an edit changes
 * `setup` itself and no page needs a step to collect its values. Helpers build the bare page, a
 * program field and a speed bar group, and the three public functions put them together. `setup`
 * must outlive the pages.
 */
#include "app/dialogs/setup/PlainPages.h"

#include "app/dialogs/setup/BoundControls.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Layout.h"

namespace {

// The page has no parent yet, so the caller must give it one or delete it. Setting the layout
// makes the page the parent of the controls in it.
QWidget* NewPage(int spacing, QLayout* contents)
{
    auto* page = new QWidget;
    page->setLayout(contents);
    contents->setSpacing(spacing);
    return page;
}

QLayout* ProgramField(QLineEdit* edit, const QString& buttonName, std::string_view browseTitle)
{
    QPushButton* browse = NewButton(buttonName, "&Browse");
    // The button keeps only a view of the title, so the title's text must outlive it; the callers
    // here pass literals.
    OnClick(browse, [edit, browseTitle] {
        const auto path = ChooseFileToOpen(
            edit->window(), {.title = browseTitle, .filter = "Programs (*.exe)|*.exe|All files (*.*)|*.*"});
        // Without a path the edit stays as it is. A chosen path goes into the edit, not the
        // variable, so that the two stay alike.
        if (path)
            SetText(edit, path->string());
    });
    return Row({edit, browse});
}

// Only Top is bound. Radio buttons with one parent exclude each other, so choosing Bottom unchecks
// Top, and that makes `atTop` false. The group box keeps each pair apart from the others. With the
// name "Common" the buttons are CommonTop and CommonBottom, and the check box is
// DisplayCommonSpeedBar.
QGroupBox* SpeedBarGroup(const QString& title, const QString& name, TSpeedBarSetup& bar)
{
    return Group(title,
                 Column({
                     NewBoundRadioButton(name + "Top", "Top", bar.atTop),
                     NewRadioButton(name + "Bottom", "Bottom", !bar.atTop),
                     NewBoundCheckBox("Display" + name + "SpeedBar", "Display on Startup", bar.displayed),
                 }));
}

} // namespace

QWidget* NewOptionsPage(TSetup& setup)
{
    // Must be a reference, since the boxes write to the options after this function has returned.
    TOptions& options = setup.options;
    QLayout* boxes = Column({
        NewBoundCheckBox("WordWrap", "Word Wrap", setup.wordWrap),
        NewBoundCheckBox("NewlineAfterTitle", "Newline After Title and Headings", options.NewlineAfterTitle),
        NewBoundCheckBox("UseAcualCharacters", "Use Actual Characters for Entities",
                         options.UseActualCharacters),
        NewBoundCheckBox("DocOptionsDlg", "Display Options Dialog for New Documents", setup.docOptionsDlg),
        NewBoundCheckBox("LowerCaseTags", "Use Lowercase HTML Tags", options.LowerCaseTags),
        NewBoundCheckBox("ForceHTMLExtCheck", "Convert .htm to .html for uploads and link dialogs",
                         options.ForceHTMLExt),
        NewBoundCheckBox("NeverUseCenterCheck", "Never use <CENTER> </CENTER> !", options.NeverUseCENTER),
        NewBoundCheckBox("MaximizeCheck", "Maximize Windows when opening", setup.maximize),
        NewBoundCheckBox("NetscapeDDECheck", "Use DDE to make Netscape load HTML files", setup.browserDde),
        Stretch,
    });
    return NewPage(8, boxes);
}

QWidget* NewPathsPage(TSetup& setup)
{
    QLayout* testProgram = ProgramField(NewBoundEdit("TestProgEdit", setup.testProgram), "TestProgBrowseBtn",
                                        "Specify Test Program");
    QLayout* imageViewer = ProgramField(NewBoundEdit("ImageEditorEdit", setup.imageViewer),
                                        "ImageEditorBrowseButton", "Specify Image Viewer");
    return NewPage(16, Column({
                           Labelled("Program to Test HTML Files", testProgram),
                           Labelled("Image Viewer", imageViewer),
                           Labelled("Working Directory", NewBoundEdit("WorkDirEdit", setup.workDir)),
                           Stretch,
                       }));
}

QWidget* NewSpeedBarsPage(TSetup& setup)
{
    return NewPage(12, Column({
                           Row({SpeedBarGroup("Standard", "Standard", setup.standardBar),
                                SpeedBarGroup("Common Tags", "Common", setup.commonBar)}),
                           Row({SpeedBarGroup("Extended Characters", "Extended", setup.extendedBar),
                                SpeedBarGroup("Special Characters", "Special", setup.specialBar)}),
                           Stretch,
                       }));
}
