/*
 * Drives real dialogs with a scripted user, whose steps are queued before the call that opens a
 * dialog and run while that dialog waits. The tests then compare what the call returned, or which
 * messages were shown, with what the steps should lead to. They cover commands cut short by errors
 * or by a deleted window, message boxes, file dialogs and the font dialog. The last test instead
 * paints buttons into an image and measures the space between glyph and caption.
 */
#include "platform/base/FileWriter.h"
#include "platform/desktop/Dialog.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"
#include "tests/support/ScriptedUser.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QPushButton>

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Modal, ACommandEndsWhenItsWindowIsDeletedDuringAQuestion)
{
    // A plain pointer, because the scripted step deletes the window while the box is open on it.
    auto* owner = new QWidget;
    TScriptedUser user;
    user.Will([&](QDialog&) { delete owner; });
    RunGuarded(owner, [&] {
        // This call must not return: only leaving the whole command by an exception, which
        // RunGuarded then absorbs, skips the failure below.
        ShowMessageBox(owner, {.text = "Go on?", .buttons = TBoxButtons::YesNo});
        ADD_FAILURE() << "The command went on without its window";
    });
}

TEST(MessageBoxes, EscAndClosingCancelButAYesNoQuestionMustBeAnswered)
{
    // For YesNo, the answer Yes shows that the box stayed open and had to be clicked; had Esc or
    // closing ended it, the answer would not come from that button.
    const struct {
        TBoxButtons buttons;
        bool byEsc;
        TBoxAnswer answer;
    } cases[] = {
        {TBoxButtons::YesNo, true, TBoxAnswer::Yes},
        {TBoxButtons::YesNo, false, TBoxAnswer::Yes},
        {TBoxButtons::YesNoCancel, true, TBoxAnswer::Cancel},
        {TBoxButtons::YesNoCancel, false, TBoxAnswer::Cancel},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        TScriptedUser user;
        user.Will([&](QDialog& dialog) {
            if (each.byEsc)
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            else
                dialog.close();
            // Whatever is still open waits for an answer, which is then Yes.
            if (dialog.isVisible())
                dynamic_cast<QMessageBox&>(dialog).button(QMessageBox::Yes)->click();
        });
        EXPECT_EQ(ShowMessageBox(nullptr, {.text = "Go on?", .buttons = each.buttons}), each.answer);
    }
}

TEST(MessageBoxes, AreWideEnoughForTheirCaptionBesideTheTitleBarsButtons)
{
    for (const char* caption : {"", "Information", "Auto Paragraph Format"}) {
        SCOPED_TRACE(caption);
        TScriptedUser user;
        user.Will([](QDialog& box) {
            QFont bold = box.font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // A box without a caption shows the application's name, so that is the text which must
            // fit.
            const QString shown = box.windowTitle().isEmpty() ? qApp->applicationName() : box.windowTitle();
            // The title bar is not part of the box and cannot be measured here, so a bold copy of
            // the box's font stands in for its text and six line heights for its buttons: 90
            // pixels at a height of 15.
            EXPECT_GE(box.width(), metrics.horizontalAdvance(shown) + 6 * metrics.height());
            dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
        });
        ShowMessageBox(nullptr, {.text = "Go?", .caption = caption, .buttons = TBoxButtons::YesNo});
    }
}

TEST(Modal, AnErrorEndsACommandWithABoxInOurOwnWords)
{
    TScriptedUser user;
    // The angle brackets must come out as they are; taken for rich text, they would vanish and
    // turn the rest bold.
    RunGuarded(nullptr, [] { WriteWholeFile("<b>/page.htm", ""); });
    RunGuarded(nullptr, [] { throw std::bad_alloc(); });
    // This throws std::length_error, which is itself a std::logic_error, yet it must be reported
    // as a lack of memory and not with the general words of the next case.
    RunGuarded(nullptr, [] { std::string().reserve(std::string().max_size() + 1); });
    RunGuarded(nullptr, [] { throw std::logic_error("vector::_M_range_check"); });
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Error: Unable to write to <b>/page.htm: the folder does not exist.",
                            "Error: Not enough memory.", "Error: Not enough memory.",
                            "Error: The command could not be completed."));
}

TEST(FileDialogs, TheHtmlFilterTakesAnyCaseAndTheLongExtension)
{
    for (const char* name : {"a.htm", "B.HTM", "c.html", "d.txt"})
        WriteWholeFile(name, "");
    TScriptedUser user;
    user.Will([](QDialog& dialog) {
        const auto& list = Child<QListView>(dialog, "listView");
        // The dialog lists its folder in the background, so the rows are waited for. Three of the
        // four files pass the filter; d.txt does not.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 3; }));
        dialog.reject();
    });
    EXPECT_EQ(ChooseFileToOpen(nullptr, {.filter = DocumentFilter}), std::nullopt);

    // The name has no extension and gets the default one, in small letters although it is given
    // here as HTM.
    user.WillChooseFile("New");
    EXPECT_EQ(ChooseFileToSave(nullptr, {.filter = DocumentFilter, .defaultExtension = "HTM"}),
              absolute(TPath("New.htm")));
}

TEST(FileDialogs, AskBeforeReplacingAFileAndGoBackOnNo)
{
    WriteWholeFile("old.htm", "");
    const TFileDialog options{.filter = DocumentFilter, .overwritePrompt = true};
    TScriptedUser user;
    // Answering No must bring the file dialog back, which is why a second choice is queued.
    // new.htm does not exist, so it raises no question.
    user.WillChooseFile("old.htm")
        .Will([](QDialog& box) {
            // Esc must not count as No, or a stray key would answer for the user.
            QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(box.isVisible()) << "Esc answered the question";
            if (box.isVisible())
                dynamic_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
        })
        .WillChooseFile("new.htm");
    EXPECT_EQ(ChooseFileToSave(nullptr, options), absolute(TPath("new.htm")));

    user.WillChooseFile("old.htm").WillAnswer(QMessageBox::Yes);
    EXPECT_EQ(ChooseFileToSave(nullptr, options), absolute(TPath("old.htm")));
    // Three names were chosen but only old.htm, chosen twice, led to a question.
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(HasSubstr("old.htm already exists"), HasSubstr("old.htm already exists")));
}

TEST(FontDialog, OkWithoutAChangeGivesTheFontBack)
{
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString& family) { return !QFontDatabase::isFixedPitch(family); });
    families << "DejaVu Sans"
             << "Courier New";
    QWidget owner;
    for (const QString& family : families) {
        for (const auto& [bold, italic] :
             {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
            // A weight of 0 leaves the choice of weight open and must come back as 0, not as the
            // 400 of a normal face.
            const LOGFONT initial = {family.toStdString(), -16, bold ? FW_BOLD : 0, italic};
            TScriptedUser user;
            // Where the family has such a face, the documents show it, and so must the dialog.
            const QString face = QFontInfo(ToQFont(initial)).family();
            const bool hasFace = std::ranges::any_of(QFontDatabase::styles(face), [&](const QString& style) {
                return QFontDatabase::bold(face, style) == bold &&
                       QFontDatabase::italic(face, style) == italic;
            });
            user.Will([&](QDialog& dialog) {
                const QFont shown = dynamic_cast<QFontDialog&>(dialog).currentFont();
                // Without such a face the dialog cannot show the style, but the font it gives back
                // must still carry it, as checked below.
                if (hasFace) {
                    EXPECT_EQ(std::pair(shown.bold(), shown.italic()), std::pair(bold, italic))
                        << face.toStdString();
                }
                QPushButton* ok = Child<QDialogButtonBox>(dialog).button(QDialogButtonBox::Ok);
                QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
            });
            const std::optional<LOGFONT> chosen = ChooseFont(&owner, initial);
            ASSERT_TRUE(chosen);
            EXPECT_EQ(std::tuple(chosen->lfFaceName, chosen->lfHeight, chosen->lfWeight, chosen->lfItalic),
                      std::tuple(initial.lfFaceName, initial.lfHeight, initial.lfWeight, initial.lfItalic))
                << family.toStdString() << (bold ? " bold" : "") << (italic ? " italic" : "");
        }
    }
}

namespace {

// The smallest dialog that has all three glyph buttons, which the test finds by the names given
// here.
class TButtonsOnly : public TDialog {
public:
    TButtonsOnly() : TDialog(nullptr, "ButtonsOnly", "Buttons")
    {
        setLayout(Column({Buttons({.ok = "Ok", .cancel = "Cancel", .help = "Help"})}));
    }
};

/// The widest run of columns without ink between the glyph at the left and the end of the caption.
int WidestGapIn(QAbstractButton& button)
{
    const QImage image = button.grab().toImage();
    // A column has ink if a pixel in the middle half of its height differs by more than 60 grey
    // levels from column 3 of the same row. Comparing within a row keeps a background shaded from
    // top to bottom from counting as ink.
    const auto isInk = [&](int x) {
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(3, y))) > 60)
                return true;
        }
        return false;
    };
    int widest = 0;
    // Minus one means that no ink has been met, so the left margin is no gap. The right margin is
    // none either, as a gap is counted only once ink follows it.
    int lastInk = -1;
    for (int x = 4; x < image.width() - 4; ++x) {
        if (!isInk(x))
            continue;
        // Ink in columns 20 and 27 leaves 27 - 20 - 1 = 6 empty columns.
        if (lastInk >= 0)
            widest = std::max(widest, x - lastInk - 1);
        lastInk = x;
    }
    return widest;
}

} // namespace

TEST(Dialogs, GlyphButtonsLeaveRoomBetweenGlyphAndCaption)
{
    TButtonsOnly dialog;
    dialog.show();
    for (const char* name : {"Ok", "Cancel", "Help"}) {
        auto& button = Child<QAbstractButton>(dialog, name);
        // Without a glyph the measure would only find the spaces between letters.
        ASSERT_FALSE(button.icon().isNull()) << name;
        EXPECT_GE(WidestGapIn(button), button.fontMetrics().averageCharWidth()) << name;
    }
}
