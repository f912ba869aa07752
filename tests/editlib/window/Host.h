#pragma once

#include "editlib/Zelkaru.h"
#include "tests/support/ScriptedUser.h"

#include <QAbstractScrollArea>

/// A window that hosts one edit window, and notes its reports.
class THost : public QWidget {
public:
    explicit THost(std::string_view contents = {});
    ~THost() override;

    LRESULT Send(unsigned message, WPARAM wParam = 0) const { return SendMessage(edit, message, wParam); }
    LRESULT SendText(unsigned message, const std::string& text) const;
    void SetFont(const LOGFONT& font) const;
    void Search(unsigned flags, const char* text, const char* replacement = "") const;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1) const;

    /// The text, as a save writes it. Like any save, this empties the undo log.
    std::string Saved() const;
    QWidget* Viewport() const { return edit->viewport(); }
    /// The cell size of the font, measured by the caret.
    QSize Cell();
    void ClickAt(const QPoint& point, Qt::KeyboardModifiers modifiers = {}) const;

    QAbstractScrollArea* edit;
    QPoint caret{-1, -1}; ///< column and line, as last reported
    std::function<void(const TMessage&)> onReport;

protected:
    bool event(QEvent* event) override;
};

void WriteSettings(std::string_view contents);
