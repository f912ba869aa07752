/*
 * Turns handlers into the commands that menu items and buttons run. A command calls its handler
 * and then answers whether Repeat Last Markup may repeat it. The makers here go through Recorded
 * or Unrecorded, except SameAs, which passes on the answer of the item it names. Texts and
 * handlers are captured by value, because a command is run long after the call that made it has
 * returned.
 */
#include "app/commands/Actions.h"

#include "app/mainwindow/MainForm.h"
#include "platform/desktop/MessageBoxes.h"

namespace {

TCommand Answering(TRepeat repeat, THandler handler)
{
    return [repeat, handler = std::move(handler)](TMainForm& form) {
        handler(form);
        return repeat;
    };
}

// Only the first "%s" is replaced: "SIZE=%s" with "3" gives "SIZE=3". A text without one comes
// back unchanged, as closing tags often do.
std::string FilledIn(std::string text, const std::string& value)
{
    const size_t place = text.find("%s");
    return place == std::string::npos ? text : text.replace(place, 2, value);
}

} // namespace

TCommand Recorded(THandler handler)
{
    return Answering(TRepeat::Yes, std::move(handler));
}

TCommand Unrecorded(THandler handler)
{
    return Answering(TRepeat::No, std::move(handler));
}

// The active document is looked up at each run, so a command built before any window exists still
// finds the right one.
THandler OnDocument(std::function<void(TMDIChild&)> action)
{
    return [action = std::move(action)](TMainForm& form) {
        if (TMDIChild* document = form.ActiveDocument())
            action(*document);
    };
}

// The name is resolved when the command runs, so the item may stand in a table that is built
// later.
TCommand SameAs(std::string itemName)
{
    return
        [itemName = std::move(itemName)](TMainForm& form) { return form.Commands().RunCommandOf(itemName); };
}

TCommand Insert(std::string text)
{
    return Recorded([text = std::move(text)](TMainForm& form) { form.InsertTag(text); });
}

TCommand Wrap(std::string opening, std::string closing)
{
    return Recorded([=](TMainForm& form) { form.WrapSelection(opening, closing); });
}

TCommand Element(const std::string& name)
{
    return Wrap("<" + name + ">", "</" + name + ">");
}

// Cancelling skips `use`, but the command still counts as recorded, since that answer does not
// depend on the handler.
TCommand Prompt(std::string caption, std::string prompt,
                std::function<void(TMainForm&, const std::string&)> use)
{
    return Recorded([=](TMainForm& form) {
        if (const std::optional<std::string> value = InputQuery(&form, caption, prompt))
            use(form, *value);
    });
}

TCommand PromptAndWrap(std::string caption, std::string prompt, std::string opening, std::string closing)
{
    return Prompt(std::move(caption), std::move(prompt), [=](TMainForm& form, const std::string& value) {
        form.WrapSelection(FilledIn(opening, value), FilledIn(closing, value));
    });
}

TMenuItem Separator(const char* name)
{
    return {name, "-"};
}

TMenuItem Menu(const char* name, const char* caption, const char* hint, std::vector<TMenuItem> items)
{
    return {.name = name, .caption = caption, .hint = hint, .items = std::move(items)};
}
