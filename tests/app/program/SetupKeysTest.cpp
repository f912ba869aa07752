/*
 * Checks Setup against its settings file in both directions: what OK writes for a control, and
 * whether what the dialog shows is what the program and its documents do. The first test learns
 * the keys by working the dialog, then confirms it on files full of odd values and compares them.
 * The other two start the program on such values and compare its behaviour, or pictures of a
 * document, with the dialog. Each case starts a new program on a file removed or rewritten
 * beforehand, while Options() is shared by the whole process and reset after each test.
 */
#include "app/dialogs/ColorGrid.h"
#include "app/settings/Options.h"
#include "tests/app/program/Program.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>

#include <map>

namespace {

// Worked out at the first call and kept, so a later change of folder would not be noticed.
const TPath& SettingsFile()
{
    static const TPath file = SettingsFolder() / SettingsFileName;
    return file;
}

// No file gives nullopt, which differs from an empty file; so a test can tell that OK created
// none.
std::optional<std::string> FileContents()
{
    return TryReadWholeFile(SettingsFile());
}

// Ordered by section first and then by name, which keeps the keys of a section together in a set.
// The comparison minds case.
struct TKey {
    std::string section, name;
    auto operator<=>(const TKey&) const = default;
};

/// Every entry of the settings file, by its section and name as they are spelt there.
std::map<TKey, std::string> Entries()
{
    std::map<TKey, std::string> entries;
    std::string section;
    for (const std::string& line : SplitLines(FileContents().value_or(""))) {
        // For "[Setup]" the bracket is found at 6, so 5 characters are taken from position 1. Of a
        // key that stands twice in a section, emplace keeps the first value.
        if (line.starts_with('['))
            section = line.substr(1, line.find(']') - 1);
        else if (const size_t equals = line.find('='); equals != std::string::npos)
            entries.emplace(TKey{section, line.substr(0, equals)}, line.substr(equals + 1));
    }
    return entries;
}

// A control on a page that is not current is hidden and cannot be worked as a user would. A
// control outside the pages changes nothing here.
void ShowPageOf(QWidget& control)
{
    auto& pages = Child<QTabWidget>(*control.window());
    for (int page = 0; page < pages.count(); ++page) {
        if (pages.widget(page)->isAncestorOf(&control))
            pages.setCurrentIndex(page);
    }
}

// The style is asked where it draws the mark. Anything but a check box is taken for a radio
// button, so other kinds of button do not belong here.
void ClickMark(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const auto mark =
        qobject_cast<QCheckBox*>(&button) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    QTest::mouseClick(&button, Qt::LeftButton, {},
                      button.style()->subElementRect(mark, &option, &button).center());
}

/// Clicks a check box on its mark, and a radio button on the mark of the one beside it that is not checked;
/// gives an edit a letter more. A user would do the same.
void Change(QWidget& control)
{
    ShowPageOf(control);
    auto* button = qobject_cast<QAbstractButton*>(&control);
    // A click on a checked radio button would change nothing, and so write nothing. Of several
    // unchecked ones beside it, the last found is clicked.
    if (auto* radio = qobject_cast<QRadioButton*>(button); radio && radio->isChecked()) {
        for (QRadioButton* other :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (!other->isChecked())
                button = other;
        }
    }
    if (button) {
        ClickMark(*button);
    } else {
        // The click gives the edit the focus but may put the caret amid the text or select some of
        // it; End makes sure that the letter is added, not put in place of another.
        QTest::mouseClick(&control, Qt::LeftButton);
        QTest::keyClick(&control, Qt::Key_End);
        QTest::keyClick(&control, Qt::Key_X);
    }
}

/// Every check box, radio button and edit of the dialog.
std::vector<QWidget*> Controls(const QDialog& dialog)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control) ||
            qobject_cast<QLineEdit*>(control))
            controls.push_back(control);
    }
    return controls;
}

void ClickOk(QDialog& dialog)
{
    auto& ok = Child<QAbstractButton>(dialog, "OKBtn");
    QTest::mouseClick(&ok, Qt::LeftButton, {}, ok.rect().center());
}

class SetupKeys : public testing::Test {
protected:
    // The programs of a test leave their switches in this global, where the next test would find
    // them.
    ~SetupKeys() override { Options() = {}; }

    /// Opens Setup from the menu, lets `step` work it, and confirms it with a click on OK.
    void Confirm(TProgram& program, const std::function<void(QDialog&)>& step)
    {
        // Capturing `step` by reference will do, since Choose returns only after the dialog is
        // done with.
        program.user.Will([&](QDialog& dialog) {
            step(dialog);
            ClickOk(dialog);
        });
        program.Choose("Setup1");
    }

    /// Each control's name, with the keys that a click on it writes into an empty file; and the keys that the
    /// colours, the QuickKeys and the key translations write, under names with a blank. Everything is learnt
    /// from the dialog itself.
    std::map<std::string, std::vector<TKey>> Discover()
    {
        std::map<std::string, std::vector<TKey>> written;
        // Names rather than pointers, as the controls die with this dialog and every later program
        // has new ones.
        std::vector<std::string> names;
        {
            TProgram program;
            program.user.Will([&](QDialog& dialog) {
                for (QWidget* control : Controls(dialog))
                    names.push_back(control->objectName().toStdString());
                // Rejected, because this round only looks.
                dialog.reject();
            });
            program.Choose("Setup1");
        }
        const auto learn = [&](const std::string& name, const std::function<void(QDialog&)>& step) {
            // With the file gone, every entry found afterwards was written by this one
            // confirmation.
            std::filesystem::remove(SettingsFile());
            TProgram program;
            Confirm(program, step);
            // Makes an entry even when no key follows, so that a control that wrote nothing is
            // still seen by the test.
            written[name];
            for (const auto& [key, value] : Entries())
                written[name].push_back(key);
        };
        for (const std::string& name : names)
            learn(name,
                  [&](QDialog& dialog) { Change(Child<QWidget>(dialog, QString::fromStdString(name))); });
        // Each class of text in white and then in black: between them, every component changes.
        for (const TColorIndex colour : {TColorIndex::White, TColorIndex::Black}) {
            // The blank in this name, as in the two below, marks a group of controls; the test
            // tells it by that from a single control's object name.
            learn("colours " + std::to_string(static_cast<int>(colour)), [&](QDialog& dialog) {
                auto& grid = Child<TColorGrid>(dialog, "ColorGrid2");
                for (const char* name :
                     {"NormalTextRadio", "HTMLTagsRadio", "EntitiesRadio", "CommentsRadio"}) {
                    auto& radio = Child<QAbstractButton>(dialog, name);
                    ShowPageOf(radio);
                    // The class is chosen first, as a click in the grid gives its colour to the
                    // class chosen at that moment.
                    ClickMark(radio);
                    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(colour).center());
                }
            });
        }
        learn("quick keys", [](QDialog& dialog) {
            auto& grid = Child<QTableWidget>(dialog, "StringGrid1");
            ShowPageOf(grid);
            // The keys go to whatever has the focus, so the grid must have it before the first
            // cell is typed into.
            grid.setFocus();
            for (int row = 0; row < grid.rowCount(); ++row) {
                grid.setCurrentCell(row, 1);
                TypeKeys(dialog, "x\r");
            }
        });
        learn("key map", [](QDialog& dialog) {
            auto& shift = Child<QAbstractButton>(dialog, "ShiftBtn");
            ShowPageOf(shift);
            // One round with Shift as it is found and one with it switched, since a key has a
            // translation for each. The click at the end of the second round puts Shift back.
            for (int round = 0; round < 2; ++round) {
                for (QAbstractButton* key : shift.parentWidget()->findChildren<QAbstractButton*>()) {
                    // Shift itself is left out, or the round would change sides halfway through.
                    if (key != &shift && key->isEnabled() && key->isCheckable()) {
                        QTest::mouseClick(key, Qt::LeftButton);
                        TypeKeys(dialog, "x");
                    }
                }
                QTest::mouseClick(&shift, Qt::LeftButton);
            }
        });
        return written;
    }
};

} // namespace

// Goes in three stages: learn which keys each control writes; confirm Setup untouched on many
// files, which must stay the same to the byte; then change one control at a time and see that no
// other key moves. A control added to Setup is taken in without a change here, except for the
// counts of keys.
TEST_F(SetupKeys, OkLeavesEveryKeyThatWasNotChangedAsItStandsAndAClickChangesOnlyItsOwn)
{
    const std::map<std::string, std::vector<TKey>> written = Discover();
    std::set<TKey> keys;
    for (const auto& [control, each] : written) {
        // A radio button may choose a class of colour, which is stored only once a colour is picked for it.
        const bool mayWriteNone = control.starts_with("colours") || control.ends_with("Radio");
        // Single controls only. A radio button may have written nothing, but if it wrote, it is
        // held to one key like the others.
        if (control.find(' ') == std::string::npos) {
            EXPECT_EQ(each.size(), mayWriteNone && each.empty() ? 0u : 1u)
                << control << " stands for one key";
        }
        // Buttons that stand for the same key, such as the two sides of one choice, fall together
        // here.
        keys.insert(each.begin(), each.end());
    }
    std::map<std::string, int> perSection;
    for (const TKey& key : keys)
        ++perSection[key.section];
    // Exact counts, 93 keys in all, so that a control that stops writing, or is no longer found,
    // does not just make the test smaller.
    EXPECT_EQ(perSection,
              (std::map<std::string, int>{
                  {"KeyMap", 30}, {"QuickKeys", 26}, {"Setup", 21}, {"Syntax Highlighting", 16}}));

    // Each key in the same odd form, in its own spelling and in other cases; and every key missing.
    const auto spelt = [](std::string name, int spelling) {
        // "WordWrap" stays so for 0, and becomes "wordwrap" for 1 and "WORDWRAP" for 2.
        for (char& c : name)
            c = static_cast<char>(spelling == 1 ? std::tolower(c) : spelling == 2 ? std::toupper(c) : c);
        return name;
    };
    // The missing file comes first, so files.at(1) further down is the one with "+1" in the keys'
    // own spelling. With 11 values in 3 spellings there are 34 cases.
    std::vector<std::optional<std::string>> files = {std::nullopt};
    for (const char* value : {"+1", "1x", "-1", "0x10", " 1", "", "99999999999", "2", "300", "0", "yes"}) {
        for (int spelling = 0; spelling < 3; ++spelling) {
            std::string contents;
            std::string section;
            for (const TKey& key : keys) {
                // The heading is written when the section changes, and the assignment within the
                // call remembers it. This relies on the set's order; keys out of order would
                // repeat headings.
                if (key.section != section)
                    contents += "[" + spelt(section = key.section, spelling) + "]\r\n";
                contents += spelt(key.name, spelling) + "=" + value + "\r\n";
            }
            files.emplace_back(contents);
        }
    }
    for (const std::optional<std::string>& contents : files) {
        std::filesystem::remove(SettingsFile());
        if (contents)
            WriteWholeFile(SettingsFile(), *contents);
        TProgram program;
        Confirm(program, [](QDialog&) {});
        // Compares the raw contents, line ends included, so even a value rewritten in a tidier
        // form fails. Where there was no file, OK must not make one.
        EXPECT_EQ(FileContents(), contents);
    }

    // On a file of odd values, one click writes the key of its control, and nothing else moves.
    const std::string odd = files.at(1).value();
    for (const auto& [control, each] : written) {
        // Groups write many keys at once, and a radio button without a key has nothing to compare.
        if (control.find(' ') != std::string::npos || each.empty())
            continue;
        WriteWholeFile(SettingsFile(), odd);
        const std::map<TKey, std::string> before = Entries();
        TProgram program;
        Confirm(program,
                [&](QDialog& dialog) { Change(Child<QWidget>(dialog, QString::fromStdString(control))); });
        std::map<TKey, std::string> after = Entries();
        for (const TKey& key : each) {
            // The operator [] gives an empty value for a key that has vanished, which also differs
            // from "+1"; the comparison of whole maps below would not tell, as the old value is
            // put back first.
            EXPECT_NE(after[key], before.at(key)) << control;
            after[key] = before.at(key);
        }
        EXPECT_EQ(after, before) << control;
        const std::string file = FileContents().value();
        // Entries() hides a key that was added a second time, as in another case or below the
        // first; the number of lines shows it.
        EXPECT_EQ(SplitLines(file).size(), SplitLines(odd).size()) << control;
    }
}

TEST_F(SetupKeys, ShowEachSwitchAsTheProgramAndTheDocumentsUseIt)
{
    // Measured from the form's top, so that widgets with different parents can be compared.
    const auto topOf = [](const TMainForm& form, const QString& name) {
        return Child<QWidget>(form, name).mapTo(&form, QPoint()).y();
    };
    // What the program does with each switch, by the control that shows it, before Setup has put anything in
    // force. A browser's DDE service is used only when the test program will not start, and is left out.
    using TProbe = std::function<bool(TProgram&, TMDIChild&)>;
    // With a bar at 30 and the document area at 60, the bar is on top: the probe gives true for
    // the Top button and false for the Bottom one.
    const auto speedBar = [&](const QString& bar, bool atTop) -> TProbe {
        return [=](TProgram& program, TMDIChild&) {
            return (topOf(program.form, bar + "Panel") < topOf(program.form, "MDIClient")) == atTop;
        };
    };
    const auto shown = [](const QString& bar) -> TProbe {
        return [=](TProgram& program, TMDIChild&) {
            return Child<QWidget>(program.form, bar + "Panel").isVisible();
        };
    };
    // The global is read when the probe runs, after the program has loaded its file, and not when
    // the probe is made.
    const auto option = [](bool TOptions::*flag) -> TProbe {
        return [=](TProgram&, TMDIChild&) { return Options().*flag; };
    };
    // The names are those of the controls, since they are looked up in the dialog; the key in the
    // file may be spelt otherwise.
    std::map<QString, TProbe> probes = {
        {"WordWrap", [](TProgram& program, TMDIChild&) { return SplitLines(program.Text()).size() > 2; }},
        {"MaximizeCheck",
         [](TProgram&, TMDIChild& document) { return document.parentWidget()->isMaximized(); }},
        {"UseAcualCharacters", option(&TOptions::UseActualCharacters)},
        {"NewlineAfterTitle", option(&TOptions::NewlineAfterTitle)},
        {"LowerCaseTags", option(&TOptions::LowerCaseTags)},
        {"ForceHTMLExtCheck", option(&TOptions::ForceHTMLExt)},
        {"NeverUseCenterCheck", option(&TOptions::NeverUseCENTER)},
    };
    for (const QString bar : {"Standard", "Common", "Extended", "Special"}) {
        probes[bar + "Top"] = speedBar(bar, true);
        probes[bar + "Bottom"] = speedBar(bar, false);
        probes["Display" + bar + "SpeedBar"] = shown(bar);
    }

    // A tag as the documents draw it with colours and without, and a caret that does not blink in between.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto picture = [](TProgram& program) {
        return program.Open("colours.htm", "<HR>").grab({0, 0, 40, 20}).toImage();
    };
    // The temporary program lives until the end of its statement, so it is gone before the next
    // one starts.
    const QImage coloured = picture(*std::make_unique<TProgram>("[Setup]\nSyntaxHighlighting=1\n"));
    const QImage plain = picture(*std::make_unique<TProgram>("[Setup]\nSyntaxHighlighting=0\n"));
    // If the two looked alike, the comparison for each value would tell nothing.
    ASSERT_NE(coloured, plain);

    for (const char* value : {"+1", "1x", "-1", "0x10", " 1", "", "99999999999", "2", "0", "1", "missing"}) {
        std::string contents = "[Setup]\n";
        // Compared as a string_view, since == between two char pointers compares addresses.
        // "missing" writes the heading alone, which brings out the defaults.
        if (value != std::string_view("missing")) {
            // Some of these are in another case than the program writes them, so the lookup has to
            // find them all the same.
            for (const char* key :
                 {"WordWrap", "syntaxhighlighting", "Maximize", "DOCOPTIONSDLG", "UseActualCharacters",
                  "NewlineAfterTitle", "lowercasetags", "ForceHTMLExt", "NeverUseCENTER", "StandardTop",
                  "CommonTop", "ExtendedTop", "SpecialTop", "DisplayStandardSpeedBar",
                  "DisplayCommonSpeedBar", "displayextendedspeedbar", "DisplaySpecialSpeedBar"})
                contents += key + std::string("=") + value + "\n";
        }
        std::filesystem::remove(SettingsFile());
        TProgram program(contents);
        // 70 words and the blanks between them make a line of 349 characters. Unwrapped, the text
        // has 2 lines, so more than 2 means that it was wrapped.
        TMDIChild& document = program.Open("page.htm", JoinLines(TStrings(70, "word"), " ") + "\nshort\n");
        std::map<QString, bool> inForce;
        for (const auto& [control, probe] : probes)
            inForce[control] = probe(program, document);
        // After the probes, because this opens another document, and the word wrap probe reads the
        // text of the active one.
        const QImage drawn = picture(program);
        // Without this, a third way of drawing would pass for "off".
        EXPECT_TRUE(drawn == coloured || drawn == plain) << value;
        inForce["SyntaxHighlighting"] = drawn == coloured;

        bool asksForOptions = false;
        program.user.Will([&](QDialog& dialog) {
            for (QWidget* control : Controls(dialog)) {
                const QString name = control->objectName();
                // A check box added to Setup fails here until it gets a probe. DocOptionsDlg needs
                // none, as the File New below tries it out.
                if (qobject_cast<QCheckBox*>(control) && name != "NetscapeDDECheck" &&
                    name != "DocOptionsDlg") {
                    EXPECT_TRUE(inForce.contains(name)) << name.toStdString() << " is tried";
                }
            }
            for (const auto& [name, on] : inForce)
                EXPECT_EQ(Child<QAbstractButton>(dialog, name).isChecked(), on)
                    << name.toStdString() << " at " << value;
            // Noted while the dialog is there, and used once it has closed.
            asksForOptions = Child<QAbstractButton>(dialog, "DocOptionsDlg").isChecked();
            dialog.reject();
        });
        program.Choose("Setup1");
        // File New asks exactly when Setup says so: a dialog that comes unasked, or a step left unused,
        // fails.
        if (asksForOptions)
            program.user.WillCancel();
        program.Run("FileNewItem");
    }
}

// Does not lay down which number an odd value stands for, only that the document and the preview
// take it for the same one. Plain numbers are pictured first, as the patterns to compare with.
TEST_F(SetupKeys, ShowEachColourAsTheDocumentsDrawIt)
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // Every component of every class in one form; what the documents and Setup's preview show of it must be
    // what they show of one plain number, the same for both.
    const auto settingsWith = [](const std::optional<std::string>& value) {
        // For "44" all three parts of all four classes get 44, twelve lines in all. An empty value
        // still writes its lines, as "TextR=", while nullopt leaves the heading alone.
        std::string contents = "[Syntax Highlighting]\n";
        for (const char* name : {"Text", "Tags", "Entities", "Comments"}) {
            for (const char* part : {"R", "G", "B"})
                contents += std::string(name) + part + "=" + value.value_or("") + "\n";
        }
        return value ? contents : "[Syntax Highlighting]\n";
    };
    const auto pictures = [](const std::string& settings) {
        std::filesystem::remove(SettingsFile());
        TProgram program(settings);
        // One short line with plain text, a tag, an entity and a comment, so that each class of
        // colour shows in the picture.
        const QImage document =
            program.Open("colours.htm", "text<B>&amp;<!-- -->").grab({0, 0, 200, 20}).toImage();
        QImage preview;
        program.user.Will([&](QDialog& dialog) {
            auto& paintBox = Child<QWidget>(dialog, "PaintBox1");
            // The page has to be in front before the preview is grabbed, so that it is laid out
            // and painted as the user sees it.
            ShowPageOf(paintBox);
            preview = paintBox.grab().toImage();
            dialog.reject();
        });
        program.Choose("Setup1");
        return std::pair(document, preview);
    };
    std::vector<std::pair<std::optional<std::string>, std::pair<QImage, QImage>>> plain;
    for (const std::optional<std::string>& number :
         {std::optional<std::string>(), {"0"}, {"1"}, {"16"}, {"44"}, {"128"}, {"255"}})
        plain.emplace_back(number, pictures(settingsWith(number)));

    // Each picture may match only itself. If two numbers looked alike, an odd value could be
    // matched with the wrong one, and then be held to the wrong preview.
    for (const auto& each : plain) {
        EXPECT_EQ(
            std::ranges::count(plain, each.second.first, [](const auto& one) { return one.second.first; }), 1)
            << "each plain number is drawn in its own way";
    }

    for (const char* value : {"+1", "1x", "-1", "0x10", " 1", "", "99999999999", "300", "0x80", "yes"}) {
        const auto [document, preview] = pictures(settingsWith(value));
        const auto same =
            std::ranges::find_if(plain, [&](const auto& each) { return each.second.first == document; });
        // An ASSERT, as `same` is dereferenced just below.
        ASSERT_NE(same, plain.end()) << value << " is drawn as none of the plain numbers";
        // If the document draws "1x" as it draws 1, say, the preview must be the one recorded for
        // 1.
        EXPECT_EQ(preview, same->second.second)
            << value << " is drawn as " << same->first.value_or("missing") << ", and not so shown";
    }
}
