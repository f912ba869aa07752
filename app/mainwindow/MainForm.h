#pragma once

#include "app/mainwindow/CommandItems.h"
#include "app/mainwindow/DocumentArea.h"
#include "app/mainwindow/RecentFiles.h"
#include "app/mainwindow/StatusPanels.h"
#include "platform/desktop/Printer.h"

#include <QMainWindow>

class TColumnMenu;

/// The main window: a frame around the document windows, with menus, speed bars and a status bar.
/// What its commands do is not its business; they come with the layout and work through this interface.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    /// Reads the settings, and enters the working directory that they name.
    explicit TMainForm(const TFormLayout& layout);
    ~TMainForm() override;

    TDocumentArea& DocumentArea() const { return *FDocumentArea; }
    TMDIChild* ActiveDocument() const { return FDocumentArea->Active(); }
    /// Where the active document's file is, from which its links lead; empty without one.
    TPath PageFolder() const;
    TCommandItems& Commands() { return FCommands; }
    TStatusPanels& Status() const { return *FStatus; }
    TRecentFiles& RecentFiles() const { return *FRecentFiles; }
    TPrinter& Printer() { return FPrinter; }

    /// The file that File|Open opened last, whose name it proposes again.
    TPath LastOpenedFile;

    /// Makes an empty document window, which becomes the active one.
    TMDIChild& NewEditorWindow(std::string_view caption);
    /// False when the file was refused, and the window closed again.
    bool OpenInNewWindow(const TPath& path);

    // The ways in which markup reaches the active document; without one they do nothing.
    void InsertTag(std::string_view text);
    void WrapSelection(std::string_view opening, std::string_view closing);
    /// Asks for the rest of the image's tag first.
    void InsertImage(const std::string& source);

    /// Shows or hides a speed bar (see TSpeedBarLayout::name), and stores that in the settings.
    void ToggleSpeedBar(const std::string& name);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus(const TFormLayout& layout, const TProfile& settings);
    void BuildPanels(const TFormLayout& layout, const TProfile& settings);
    QWidget* NewCustomPanel(const TFormLayout& layout);
    void ShowSpeedBar(const std::string& name, bool shown);
    void UpdateMenuItems();
    void UseDroppedFile(const TPath& path, bool withCtrl);
    void FormDestroy();

    TCommandItems FCommands{*this};
    TPrinter FPrinter;
    TDocumentArea* const FDocumentArea = new TDocumentArea;
    TStatusPanels* const FStatus = new TStatusPanels;
    TRecentFiles* FRecentFiles = nullptr;
    TColumnMenu* PopupMenu1 = nullptr;
    QAbstractButton* SaveButton = nullptr;
};
