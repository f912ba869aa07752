#include "editlib/Zelkaru.h"

#include "editlib/BrowserLink.h"
#include "editlib/window/SharedSettings.h"
#include "editlib/window/SuperEdit.h"

#include <array>

namespace {

/// A slot also falls free when its window is deleted along with its parent.
std::array<QPointer<TSuperEdit>, 24> EditWindows;

} // namespace

HWND CreateDLLEditWindow(HWND parent)
{
    const auto slot = std::ranges::find_if(EditWindows, &QPointer<TSuperEdit>::isNull);
    if (slot == EditWindows.end() || !parent)
        return nullptr;

    LoadSHColors();
    SharedSettings().LoadWordWrap();
    auto* window = new TSuperEdit(parent);
    window->setGeometry(0, 0, 0, 0);
    window->show();
    *slot = window;
    return window;
}

void FreeDLLEditWindow(HWND window)
{
    for (const QPointer<TSuperEdit>& slot : EditWindows) {
        if (slot.data() == window)
            delete slot.data();
    }
}

void LoadSHColors()
{
    SharedSettings().LoadColors();
    for (const QPointer<TSuperEdit>& window : EditWindows) {
        if (window)
            window->viewport()->repaint(); // at once: the host goes on only when every window shows them
    }
}

void SetWordWrap(int on)
{
    SharedSettings().wordWrap.isOn = on != 0;
}

void SetIniFileName(const char* name)
{
    SharedSettings().iniFileName = name;
}

int NCAPILoadFile(const char* path)
{
    LoadFileInBrowser(path);
    return 1;
}
