// The keys that a document window handles before its edit window sees them.

#include "app/document/MDIChild.h"
#include "app/settings/KeyMap.h"
#include "app/settings/QuickKeys.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"

#include <QKeyEvent>

namespace {

constexpr WPARAM CtrlQ = 17;
constexpr WPARAM Escape = 27;

/// Ctrl+Q has been pressed, in whichever document window, and a letter is to follow.
bool QuickKeyMode = false;

/// Each key works with and without Shift.
const char* EntityOfAltKey(WPARAM character)
{
    switch (character) {
    case '"':
    case '\'': return "&quot;";
    case '&':
    case '7': return "&amp;";
    case '<':
    case ',': return "&lt;";
    case '>':
    case '.': return "&gt;";
    default: return nullptr;
    }
}

} // namespace

bool TMDIChild::HandleTabKey(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return false;
    if (key.isAutoRepeat())
        return true;

    // The tab goes in on release, but not when that is the end of an Alt+Tab which brought us here.
    if (event.type() == QEvent::KeyPress)
        FSawTabPress = !(key.modifiers() & Qt::AltModifier);
    else if (std::exchange(FSawTabPress, false))
        RunGuarded(this, [this] { InsertText("\t"); });
    return true;
}

void TMDIChild::WMChar(const TMessage& message)
{
    const WPARAM character = message.wParam;
    const bool isQuickKey = std::exchange(QuickKeyMode, character == CtrlQ) && character != Escape;
    if (character == CtrlQ) {
        emit StateChanged("QuickKey");
        return;
    }

    if (isQuickKey)
        InsertQuickKey(character);
    else if (const std::string translation = KeyTranslation(character); !translation.empty())
        InsertText(translation);
    else
        Send(WM_CHAR, character, message.lParam);
    UpdateStatus();
}

void TMDIChild::WMSysChar(const TMessage& message)
{
    const WPARAM character = message.wParam;
    if (const char* entity = EntityOfAltKey(character)) {
        InsertText(entity);
    } else if (character >= '1' && character <= '6') {
        const std::string heading{'H', static_cast<char>(character)};
        WrapTags("<" + heading + ">", "</" + heading + ">");
    } else if (character != ' ') {
        UpdateStatus();
    }
}

void TMDIChild::InsertQuickKey(WPARAM letter)
{
    if (letter < 'a' || letter > 'z')
        ShowError(this, "Invalid QuickKey.");
    else if (const std::string& text = QuickKeys()[letter - 'a']; text.empty())
        ShowInformation(this, "This QuickKey not defined.");
    else
        InsertText(text);
}
