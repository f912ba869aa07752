/*
 * Converts between byte strings and Qt's: ToCaption builds on ToQString, which hands bytes that
 * are not UTF-8 to FromDocumentText.
 */
#include "platform/desktop/Strings.h"

#include "platform/base/CodePage.h"

#include <algorithm>

QString ToQString(std::string_view text)
{
    return IsUtf8(text) ? QString::fromUtf8(text.data(), std::ssize(text)) : FromDocumentText(text);
}

QString FromDocumentText(std::string_view bytes)
{
    QString text(std::ssize(bytes), Qt::Uninitialized);
    std::ranges::transform(bytes, text.data(), [](char byte) { return QChar(ByteToUnicode(byte)); });
    return text;
}

QString ToCaption(std::string_view text)
{
    // "R&D" becomes "R&&D", which Qt draws as "R&D".
    return ToQString(text).replace("&", "&&");
}

TPath ToPath(const QString& name)
{
    return name.toStdString();
}
