#pragma once

#include "platform/desktop/Controls.h"
#include "platform/desktop/Strings.h"

/// A field for the name of a file or directory, which need not be UTF-8. Unless it is edited, the name goes
/// back in the very bytes in which it came.
class TNameEdit : public QLineEdit {
public:
    std::string Name() const { return text() == ToQString(FBytes) ? FBytes : TextOf(this); }

    void SetName(std::string_view name)
    {
        FBytes = name;
        SetText(this, name);
    }

private:
    std::string FBytes;
};
