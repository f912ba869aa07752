#pragma once

#include "app/dialogs/HistoryCombo.h"
#include "app/html/LinkTarget.h"
#include "platform/desktop/Dialog.h"

/// Asks for the target of a link: typed, picked from the history, or composed from its parts.
class TInsertURLBox : public TDialog {
    Q_OBJECT

public:
    /// Browse links to a file by its way from the page's folder (empty for a page without a file).
    TInsertURLBox(QWidget* owner, TPath pageFolder);

    std::string Url() const { return TextOf(URLCombo); }

private:
    bool Confirm() override;
    TLinkTarget Target() const;
    void ComposeURL();
    void BrowseForFile();

    const TPath FPageFolder;
    QComboBox* const URLCombo = NewHistoryCombo("URLCombo", UrlHistory);
    QComboBox* const URLTypesCombo =
        NewCombo("URLTypesCombo", {"http://", "ftp://", "file://", "gopher://", "news:", "telnet://"});
    QComboBox* const HostCombo = NewHistoryCombo("HostCombo", HostHistory);
    QLineEdit* const FileEdit = NewEdit("FileEdit");
    QPushButton* const BrowseBtn = NewButton("BrowseBtn", "&Browse");
    QCheckBox* const IncludeLocalPathCheck = NewCheckBox("IncludeLocalPathCheck", "Include Local Path");
};
