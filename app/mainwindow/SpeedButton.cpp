#include "app/mainwindow/SpeedButton.h"

#include "platform/desktop/Controls.h"

#include <QStyleOptionToolButton>

TSpeedButton::TSpeedButton(QWidget* panel, const TSpeedButtonItem& item, QSize leastSize)
    : QToolButton(panel), FLeastSize(leastSize)
{
    setObjectName(item.name);
    setText(item.caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);

    const QString hint = item.hint;
    SetHint(this, hint.section(u'|', 0, 0));
    setStatusTip(hint.section(u'|', -1));

    if (item.face.picture) {
        setIcon(ToIcon(item.face.picture));
        setIconSize({20, 20});
        setAccessibleName(hint);
    }
    if (item.face.bold) {
        QFont face = font();
        face.setBold(true);
        if (item.face.serifItalic) {
            face.setFamily("serif");
            face.setItalic(true);
        }
        setFont(face);
    }
}

QSize TSpeedButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Single characters all get one width, so that the rows of letters line up.
    if (text().size() <= 1)
        return FLeastSize.expandedTo(QSize(1, 1) * (metrics.height() + 7));
    // A longer caption is shortened, rather than let it push the documents aside.
    const int widest = 24 * metrics.averageCharWidth();
    const int width = std::min(widest, metrics.size(Qt::TextShowMnemonic, text()).width());
    return FLeastSize.expandedTo({width + 14, metrics.height() + 7});
}

void TSpeedButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    option->text.replace(QChar::SoftHyphen, u'-'); // which by its nature would not show
    if (text().size() > 1)
        option->text =
            fontMetrics().elidedText(option->text, Qt::ElideRight, width() - 8, Qt::TextShowMnemonic);
}
