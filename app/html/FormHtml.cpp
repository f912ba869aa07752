#include "app/html/FormHtml.h"

#include "app/html/Attributes.h"

namespace {

std::string_view TypeName(TInputType type)
{
    switch (type) {
    case TInputType::Password: return "password";
    case TInputType::CheckBox: return "checkbox";
    case TInputType::Radio: return "radio";
    case TInputType::Submit: return "submit";
    case TInputType::Reset: return "reset";
    default: return "text";
    }
}

std::string CountAttribute(std::string_view name, int count)
{
    return count > 0 ? QuotedAttribute(name, std::to_string(count)) : std::string();
}

void AddLines(TStrings& lines, const TInputElement& input)
{
    // Buttons end no paragraph, so that Submit and Reset stand side by side.
    const bool isButton = input.type == TInputType::Submit || input.type == TInputType::Reset;
    lines.push_back("<INPUT" + QuotedAttribute("TYPE", TypeName(input.type)) +
                    QuotedAttribute("NAME", input.HtmlName) + QuotedAttribute("VALUE", input.HtmlValue) +
                    CountAttribute("SIZE", input.HtmlSize) +
                    CountAttribute("MAXLENGTH", input.HtmlMaxLength) +
                    FlagAttribute("CHECKED", input.checked) + ">" + input.label + (isButton ? "" : "<P>"));
}

void AddLines(TStrings& lines, const TTextAreaElement& area)
{
    lines.push_back("<TEXTAREA" + QuotedAttribute("NAME", area.HtmlName) +
                    BareAttribute("ROWS", std::to_string(area.Rows)) +
                    BareAttribute("COLS", std::to_string(area.Cols)) + ">");
    lines.insert(lines.end(), area.lines.begin(), area.lines.end());
    lines.push_back("</TEXTAREA>");
}

void AddLines(TStrings& lines, const TSelectElement& select)
{
    lines.push_back("<SELECT" + QuotedAttribute("NAME", select.HtmlName) +
                    CountAttribute("SIZE", select.HtmlSize) + FlagAttribute("MULTIPLE", select.Multiple) +
                    ">");
    for (const std::string& item : select.items) {
        if (!item.empty())
            lines.push_back("<OPTION> " + item);
    }
    lines.push_back("</SELECT>");
}

} // namespace

TStrings BuildFormHtml(const std::vector<TFormElement>& elements)
{
    TStrings lines = {"<FORM>"};
    for (const TFormElement& element : elements)
        std::visit([&lines](const auto& each) { AddLines(lines, each); }, element);
    lines.push_back("</FORM>");
    return lines;
}
