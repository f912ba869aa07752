#pragma once

#include "platform/desktop/Dialog.h"

/// Asks what to do with a fetched file that is not a web page.
class TRemoteFileAskDlg : public TDialog {
    Q_OBJECT

public:
    explicit TRemoteFileAskDlg(QWidget* owner);

    bool WantsEditor() const { return EditorRadio->isChecked(); }
    bool WantsImageViewer() const { return ImageRadio->isChecked(); }

private:
    QRadioButton* const SaveRadio = NewRadioButton("SaveRadio", "Save to disk");
    QRadioButton* const EditorRadio = NewRadioButton("EditorRadio", "Open an editor window");
    QRadioButton* const ImageRadio = NewRadioButton("ImageRadio", "Open an image viewer");
};
