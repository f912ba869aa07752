/*
 * Builds the main window from the layout tables and the saved settings, and joins its parts
 * together. Menu items, speed buttons and dropped files end in methods that act on the active
 * document, and those that insert markup first put it in the chosen letter case. Signals from the
 * documents and the document area lead to the status panels and to UpdateMenuItems, which enables
 * what can be used at the moment. Menus must be built before panels, since showing a panel also
 * sets the check mark of its menu item. Closing asks every document until one refuses, and saves
 * the recent files only when none does.
 */
#include "app/mainwindow/MainForm.h"

#include "app/dialogs/InsertImageBox.h"
#include "app/document/EditorFont.h"
#include "app/html/LinkTarget.h"
#include "app/html/TagText.h"
#include "app/mainwindow/ColumnMenu.h"
#include "app/mainwindow/CustButton.h"
#include "app/settings/CustomButtons.h"
#include "app/settings/KeyMap.h"
#include "app/settings/Options.h"
#include "app/settings/QuickKeys.h"
#include "app/settings/SetupKeys.h"
#include "app/settings/WorkDir.h"
#include "platform/base/SettingsFile.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

namespace {

std::string InChosenCase(std::string_view markup)
{
    return Options().LowerCaseTags ? LowerCaseTagText(markup) : std::string(markup);
}

// Addresses that are not local files are left out, so a drop of web links alone gives an empty
// list and is refused.
std::vector<TPath> FilesOf(const QDropEvent& event)
{
    std::vector<TPath> files;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            files.push_back(ToPath(url.toLocalFile()));
    }
    return files;
}

/// Never as a move, after which the other program would delete the files.
void AcceptAsCopy(QDropEvent& event)
{
    event.setDropAction(Qt::CopyAction);
    // The action is read back because a source that offers no copy may leave it a move even after
    // the line above.
    event.setAccepted(event.dropAction() != Qt::MoveAction && !FilesOf(event).empty());
}

} // namespace

TMainForm::TMainForm(const TFormLayout& layout)
{
    setObjectName("MainForm");
    setWindowTitle("Vornik Pro 1.0");
    setAcceptDrops(true);
    // Nearly the whole screen: there is room left for the window's frame and a row of the desktop's icons.
    const QRect desktop = screen()->availableGeometry();
    move(desktop.topLeft() + QPoint(1, 1));
    // A free desktop of 1920 by 1040 gives a window of 1916 by 956.
    resize(desktop.size() - QSize(4, 84));

    const TProfile settings = OpenSettings();
    LoadOptions(settings);
    LoadKeyMap(settings);
    LoadQuickKeys(settings);
    // Without a saved folder, the current one stays as it is.
    if (const std::string workDir = WorkDirText.Read(settings); !workDir.empty())
        SetWorkDir(workDir);

    BuildMenus(layout, settings);
    BuildPanels(layout, settings);
    // Connected only now, since UpdateMenuItems uses SaveButton, which BuildPanels finds. The call
    // below sets the first state, as no document window has been activated yet.
    connect(FDocumentArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenuItems);
    UpdateMenuItems();
}

TMainForm::~TMainForm()
{
    // The documents go while the frame is still whole, and without telling it.
    FDocumentArea->disconnect(this);
    // Deleting the frame deletes the document inside it. The loop runs over a list of its own,
    // which the deletions do not shorten.
    for (const QPointer<TMDIChild>& document : FDocumentArea->Documents())
        delete document->parentWidget();
}

TMDIChild& TMainForm::NewEditorWindow(std::string_view caption)
{
    auto* document = new TMDIChild(caption);
    // The signals are connected before the window is added and its editor created, so that none
    // sent on the way is lost.
    connect(document, &TMDIChild::StateChanged, FStatus, &TStatusPanels::ShowState);
    connect(document, &TMDIChild::CaretMoved, FStatus, &TStatusPanels::ShowCaret);
    connect(document, &TMDIChild::StatusUpdated, this, &TMainForm::UpdateMenuItems);
    connect(document, &TMDIChild::ContextMenuWanted, this, [this] { PopupMenu1->PopUpAt(QCursor::pos()); });

    const TProfile settings = OpenSettings();
    FDocumentArea->Add(document, MaximizeSwitch.Read(settings));
    document->CreateEditWindow(ReadEditorFont(settings));
    // The document area owns the document by now, so the reference holds only until its window is
    // closed.
    return *document;
}

bool TMainForm::OpenInNewWindow(const TPath& path)
{
    return NewEditorWindow(path.string()).OpenFile(path);
}

void TMainForm::InsertTag(std::string_view text)
{
    if (TMDIChild* document = ActiveDocument())
        document->InsertText(InChosenCase(text));
}

void TMainForm::WrapSelection(std::string_view opening, std::string_view closing)
{
    if (TMDIChild* document = ActiveDocument())
        document->WrapTags(InChosenCase(opening), InChosenCase(closing));
}

// Empty when no document is active, and also when the active one has a path without a folder.
TPath TMainForm::PageFolder() const
{
    const TMDIChild* document = ActiveDocument();
    return document ? document->Path().parent_path() : TPath();
}

void TMainForm::InsertImage(const std::string& source)
{
    TInsertImageBox dialog(this, source, PageFolder());
    if (dialog.ShowModal())
        InsertTag(dialog.Tag());
}

void TMainForm::ToggleSpeedBar(const std::string& name)
{
    // The click has moved the check mark already.
    const bool shown = FCommands.Item(name + "SpeedBar").isChecked();
    ShowSpeedBar(name, shown);
    TProfile settings = OpenSettings();
    // The key is the one that BuildPanels reads, so the bar comes up the same way at the next
    // start.
    settings.WriteBool(SetupSection, SpeedBarShownSwitch(name).key, shown);
    settings.Save();
}

bool TMainForm::event(QEvent* event)
{
    // Hints from menus and buttons arrive as this event. They go to FStatus, which lies in the
    // central widget, and not on to QMainWindow, which would look for a status bar of its own.
    if (event->type() == QEvent::StatusTip) {
        FStatus->DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    const bool isHandled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        UpdateMenuItems();
        FDocumentArea->FocusActive();
    }
    return isHandled;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Refused until proved otherwise: a document that says no, or an exception before the accept
    // below, leaves the window open.
    event->ignore();
    RunGuarded(this, [this, event] {
        // All are asked before any is closed, so that a Cancel leaves everything as it was.
        const auto mayClose = [](const QPointer<TMDIChild>& document) {
            // An entry is null if its window has gone since the list was made, and then there is
            // nothing to ask.
            return !document || document->FormCloseQuery();
        };
        if (!std::ranges::all_of(FDocumentArea->Documents(), mayClose))
            return;
        event->accept();
        FormDestroy();
    });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(*event);
}

void TMainForm::dropEvent(QDropEvent* event)
{
    AcceptAsCopy(*event);
    if (!event->isAccepted())
        return;
    // Ctrl counts if either the event or the keyboard itself reports it. It is read now, because
    // the user may have let go by the time the timer fires.
    const bool withCtrl =
        (event->modifiers() | QGuiApplication::queryKeyboardModifiers()) & Qt::ControlModifier;
    // Not here and now: the program that the files came from waits for this event to end.
    QTimer::singleShot(0, this, [this, files = FilesOf(*event), withCtrl] {
        for (const TPath& file : files)
            RunGuarded(this, [&] { UseDroppedFile(file, withCtrl); });
    });
}

// The tables must hold menus named File1, Edit1 and Window1, as the results of the searches are
// used without a check.
void TMainForm::BuildMenus(const TFormLayout& layout, const TProfile& settings)
{
    menuBar()->setObjectName("MainMenu1");
    FCommands.AddItems(*menuBar(), layout.menus);
    PopupMenu1 = NewNamed<TColumnMenu>("PopupMenu1", this);
    FCommands.AddItems(*PopupMenu1, layout.contextMenu);

    for (const char* name : {"File1", "Edit1", "Window1"})
        connect(findChild<QMenu*>(name), &QMenu::aboutToShow, this, &TMainForm::UpdateMenuItems);
    // ListWindowsIn counts the items there are now and, each time the menu opens, deletes all that
    // follow them. So it must come after AddItems, and an item added to this menu later would be
    // lost.
    FDocumentArea->ListWindowsIn(*findChild<QMenu*>("Window1"));
    FRecentFiles = new TRecentFiles(*findChild<QMenu*>("File1"), settings);
    connect(FRecentFiles, &TRecentFiles::Chosen, this,
            [this](const TPath& path) { RunGuarded(this, [&] { OpenInNewWindow(path); }); });
}

void TMainForm::BuildPanels(const TFormLayout& layout, const TProfile& settings)
{
    QBoxLayout* above = Column({});
    QBoxLayout* below = Column({});
    // The panel of custom buttons is in no table of speed bars, but it is shown and hidden by name
    // like them.
    TStrings barNames = {"Custom"};
    for (const TSpeedBarLayout& bar : layout.speedBars) {
        // At either edge, the first bar lies outermost.
        if (SpeedBarAtTopSwitch(bar.name).Read(settings))
            above->addWidget(FCommands.NewSpeedBar(bar));
        else
            below->insertWidget(0, FCommands.NewSpeedBar(bar));
        barNames.push_back(bar.name);
    }

    QBoxLayout* frame = Column({above, Row({FDocumentArea, NewCustomPanel(layout)}), below, FStatus});
    frame->setContentsMargins({});
    frame->setSpacing(0);
    // Index 1 is the row with the document area, which takes all the height that the bars and the
    // status panels leave.
    frame->setStretch(1, 1);
    setCentralWidget(new QWidget);
    centralWidget()->setLayout(frame);

    // One of the tables must hold a button of this name, for UpdateMenuItems uses it unchecked.
    SaveButton = findChild<QAbstractButton*>("SaveButton");
    for (const std::string& name : barNames)
        ShowSpeedBar(name, SpeedBarShownSwitch(name).Read(settings));
}

QWidget* TMainForm::NewCustomPanel(const TFormLayout& layout)
{
    // The buttons keep their height: in a low window the last ones are cut off, and the wheel brings them up.
    auto* panel = NewNamed<QScrollArea>("CustomPanel", this);
    auto* sheet = new QWidget;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    int number = 0;
    for (const std::string& caption : LoadCustomButtonCaptions()) {
        // The buttons count from 1 in the order of the captions, and the same number picks the
        // command, so the two stay in step. Adding the button to the column moves it from the
        // panel to the sheet.
        auto* button = new TCustButton(panel, ++number, caption);
        column->addWidget(button);
        FCommands.Bind(*button, layout.customButton(number));
    }
    column->addStretch();
    // A scroll area wants the layout in place before it is given the widget, so this follows the
    // filling of the column.
    panel->setWidget(sheet);
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is ignored so that a long column of buttons does not keep the main window from
    // being made low.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return panel;
}

// For "Common" this sets the item CommonSpeedBar and the panel CommonPanel, and both must exist.
// Setting the check mark does not trigger the action, so the item's command is not run again from
// here.
void TMainForm::ShowSpeedBar(const std::string& name, bool shown)
{
    QAction& item = FCommands.Item(name + "SpeedBar");
    item.setCheckable(true);
    item.setChecked(shown);
    findChild<QWidget*>(ToQString(name + "Panel"))->setVisible(shown);
}

void TMainForm::UpdateMenuItems()
{
    TMDIChild* document = ActiveDocument();
    const bool isModified = document && document->IsModified();
    // One open document is enough here, even if none is active, while the next line goes by the
    // active one alone.
    FCommands.EnableAll(TItemKind::NeedsDocument, !FDocumentArea->Documents().isEmpty());
    FCommands.EnableAll(TItemKind::NeedsChanges, isModified);
    // EnableAll reaches only menu items, so the button is set by itself.
    SaveButton->setEnabled(isModified);
}

void TMainForm::UseDroppedFile(const TPath& path, bool withCtrl)
{
    // The folder is asked for anew with each file, because a file opened just before has made its
    // own window the active one.
    const std::string url = RelativeUrl(path, PageFolder());
    // A picture goes to the image box even with Ctrl held. Of other files, page.htm is opened with
    // Ctrl, and without it the selection becomes a link to it.
    if (EndsWithIgnoringCase(url, ".gif") || EndsWithIgnoringCase(url, ".jpg"))
        InsertImage(url);
    else if (withCtrl)
        OpenInNewWindow(path);
    else
        WrapSelection("<A HREF=\"" + url + "\">", "</A>");
}

// Called by closeEvent once all documents have agreed and the event is accepted, so nothing here
// can keep the window open.
void TMainForm::FormDestroy()
{
    CloseHelp();
    TProfile settings = OpenSettings();
    FRecentFiles->Save(settings);
    settings.Save();
}
