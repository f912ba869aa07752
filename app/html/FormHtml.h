// The elements of a form. An empty name or value, and a number that is not above 0, are not written.
#pragma once

#include "platform/base/Text.h"

#include <variant>

enum class TInputType { Text, Password, CheckBox, Radio, Submit, Reset };

struct TInputElement {
    TInputType type = TInputType::Text;
    std::string HtmlName;
    std::string HtmlValue;
    int HtmlSize = 0;
    int HtmlMaxLength = 0;
    bool checked = false;
    std::string label; ///< the text after the tag
};

struct TTextAreaElement {
    std::string HtmlName;
    int Rows = 0; ///< always written, as is Cols
    int Cols = 0;
    TStrings lines;
};

struct TSelectElement {
    std::string HtmlName;
    int HtmlSize = 0;
    bool Multiple = false;
    TStrings items; ///< empty ones are passed over
};

using TFormElement = std::variant<TInputElement, TTextAreaElement, TSelectElement>;

/// The FORM element, with the given elements in order.
TStrings BuildFormHtml(const std::vector<TFormElement>& elements);
