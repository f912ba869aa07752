// Between Qt's strings and ours. The other way, for ordinary text, is QString::toStdString.
#pragma once

#include "platform/base/Files.h"

#include <QString>

/// For showing a text or a path: UTF-8, or Windows-1252 when it is not UTF-8.
QString ToQString(std::string_view text);

/// For showing Windows-1252 bytes, one character each.
QString FromDocumentText(std::string_view bytes);

/// For a menu item or a button that shows somebody's text, in which "&" marks no access key.
QString ToCaption(std::string_view text);

TPath ToPath(const QString& name);
