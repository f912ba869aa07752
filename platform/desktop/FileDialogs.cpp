#include "platform/desktop/FileDialogs.h"

#include "platform/desktop/Controls.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace {

QStringList NameFilters(std::string_view filter)
{
    const QStringList parts = ToQString(filter).split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        if (patterns == u"*.*" || patterns == u"*.exe")
            patterns = "*";
        else if (patterns == u"*.htm")
            patterns += " *.html";
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters;
}

std::optional<TPath> ChooseFile(QWidget* owner, const TFileDialog& options, QFileDialog::AcceptMode mode)
{
    static QString lastFolder;
    static QString currentDirectoryThen;
    const QString currentDirectory = QDir::currentPath();
    const bool saving = mode == QFileDialog::AcceptSave;

    QFileDialog dialog(owner);
    // The desktop's own dialog has no room for a Help button.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    // The dialog's own question lets Esc answer No; ours must be answered Yes or No.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(!options.title.empty() ? ToQString(options.title) : saving ? "Save As" : "Open");
    dialog.setNameFilters(NameFilters(options.filter));
    dialog.setDefaultSuffix(ToQString(LowerCase(options.defaultExtension)));
    dialog.setDirectory(currentDirectory == currentDirectoryThen ? lastFolder : currentDirectory);
    dialog.selectFile(ToQString(options.fileName.string()));
    if (options.helpContext != 0 || !options.helpTopic.empty()) {
        QPushButton* help = dialog.findChild<QDialogButtonBox*>()->addButton(QDialogButtonBox::Help);
        help->setAutoDefault(false);
        OnClick(help, [&] {
            if (options.helpTopic.empty())
                ShowHelpContext(&dialog, options.helpContext);
            else
                ShowHelpTopic(&dialog, options.helpTopic);
        });
    }
    QHeaderView* columns = dialog.findChild<QTreeView*>()->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    dialog.resize(760, 480);
    QString chosen;
    do {
        if (!ShowModal(dialog) || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        chosen = dialog.selectedFiles().constFirst();
        // No goes back to the dialog, to choose another name.
    } while (saving && options.overwritePrompt && !MayOverwrite(owner, ToPath(chosen)));
    lastFolder = QFileInfo(chosen).path();
    currentDirectoryThen = currentDirectory;
    return ToPath(chosen);
}

} // namespace

std::optional<TPath> ChooseFileToOpen(QWidget* owner, const TFileDialog& options)
{
    return ChooseFile(owner, options, QFileDialog::AcceptOpen);
}

std::optional<TPath> ChooseFileToSave(QWidget* owner, const TFileDialog& options)
{
    return ChooseFile(owner, options, QFileDialog::AcceptSave);
}

bool MayOverwrite(QWidget* owner, const TPath& path)
{
    // Nothing is written over what is no file, so that is said at once, before any question or connection.
    if (const std::optional<std::string_view> kind = NotAFileKind(path)) {
        ShowError(owner, TFileError::NotAFile(path, *kind).what());
        return false;
    }
    return !FileExists(path) || ShowMessageBox(owner, {.text = path.string() + " already exists.  Overwrite?",
                                                       .caption = "Confirm",
                                                       .icon = TBoxIcon::Question,
                                                       .buttons = TBoxButtons::YesNo,
                                                       .defaultsToNo = true}) == TBoxAnswer::Yes;
}
