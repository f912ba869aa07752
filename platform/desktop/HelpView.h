#pragma once

#include <QTextBrowser>

/// Shows the Markdown of a help topic, set for easy reading in the desktop's font and colours.
class THelpView : public QTextBrowser {
    Q_OBJECT

public:
    THelpView();

    void Display(const QString& markdown);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString FMarkdown;
};
