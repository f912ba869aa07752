// Message boxes and the one-line prompt. Their texts are never taken for rich text, and a box is wide enough
// for its caption. All of them wait as ShowModal does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

enum class TBoxIcon { None, Information, Question, Warning, Error };
enum class TBoxButtons { Ok, YesNo, YesNoCancel };
enum class TBoxAnswer { Ok, Yes, No, Cancel };

struct TMessageBox {
    std::string text;
    std::string caption;
    TBoxIcon icon = TBoxIcon::None;
    TBoxButtons buttons = TBoxButtons::Ok;
    bool defaultsToNo = false; ///< for a question where a hasty Enter would destroy something
};

/// Esc and closing the box answer Cancel where there is one. A Yes/No box takes neither: it waits for Yes
/// or No.
TBoxAnswer ShowMessageBox(QWidget* owner, const TMessageBox& box);

void ShowInformation(QWidget* owner, std::string_view text);
void ShowWarning(QWidget* owner, std::string_view text);
void ShowError(QWidget* owner, std::string_view text);

/// Asks for one line of at most 255 characters. Gives nothing when cancelled.
std::optional<std::string> InputQuery(QWidget* owner, std::string_view caption, std::string_view prompt);
