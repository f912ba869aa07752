/*
 * Creates the control for a given kind and gives it its first name. Check boxes, radio buttons,
 * text areas and selects each draw on their own counter, while text and password inputs share one.
 * Submit and Reset use no counter: their caption serves as name and value.
 */
#include "app/designers/form/NewControl.h"

#include "app/designers/form/FormControls.h"

namespace {

class TNameCounter {
public:
    constexpr explicit TNameCounter(const char* stem) : FStem(stem) {}

    // Counts up first and pads to two digits: "check01", "check02", and after 99 "check100".
    std::string NextName() { return QString::asprintf("%s%02d", FStem, ++FCount).toStdString(); }

private:
    const char* FStem;
    int FCount = 0;
};

// At namespace level, so the counts outlast any single form.
TNameCounter CheckCount("check");
TNameCounter RadioCount("radio");
TNameCounter InputCount("input");
TNameCounter TextAreaCount("text");
TNameCounter SelectCount("select");

} // namespace

std::unique_ptr<TFormControl> NewControl(TControlKind kind)
{
    switch (kind) {
    case TControlKind::CheckBox: return std::make_unique<TFDCheckBox>(CheckCount.NextName());
    case TControlKind::RadioButton: return std::make_unique<TFDRadioButton>(RadioCount.NextName());
    case TControlKind::TextArea: return std::make_unique<TFDMemo>(TextAreaCount.NextName());
    case TControlKind::Select: return std::make_unique<TFDCombo>(SelectCount.NextName());
    case TControlKind::Submit: return std::make_unique<TFDPushButton>(TInputType::Submit, "Submit");
    case TControlKind::Reset: return std::make_unique<TFDPushButton>(TInputType::Reset, "Reset");
    case TControlKind::Password:
        return std::make_unique<TFDEdit>(TInputType::Password, InputCount.NextName());
    default: return std::make_unique<TFDEdit>(TInputType::Text, InputCount.NextName());
    }
}
