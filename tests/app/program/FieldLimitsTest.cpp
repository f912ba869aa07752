/*
 * Pastes a long text into each limited field of several dialogs and checks that exactly the
 * allowed number of whole characters stays. Limits count characters, not UTF-16 units or bytes, so
 * the sample mixes characters of different widths.
 */
#include "tests/app/program/Program.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

/// Each character is two UTF-16 units or one, and three bytes or four.
QString LongText()
{
    // Gives 300 characters in 450 UTF-16 units, more than the largest limit in the table.
    return QString("\U0001F600\u4E2D").repeated(150);
}

QString FirstCharacters(const QString& text, qsizetype count)
{
    // Counts in code points, so a surrogate pair is never split: 47 characters are 24 pairs and 23
    // single units, 71 units in all.
    const QList<uint> characters = text.toUcs4().first(count);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.data()), characters.size());
}

struct TLimitedField {
    const char* command;
    const char* field; ///< empty for the only field of a prompt
    qsizetype longest;
    int page = -1; ///< of a dialog with tabs
};

} // namespace

TEST(FieldLimits, EachLimitedFieldKeepsWholeCharactersUpToItsLimit)
{
    const TLimitedField fields[] = {
        {"Anchor1", "", 255},
        {"MailTo1", "", 255},
        {"Setup1", "CurrentEdit", 8, 4},
        {"IntelligentTagInsert1", "searchText", 47},
        {"IntelligentTagInsert1", "firstTag", 63},
        {"Find1", "FindEdit", 80},
        {"Replace1", "ReplaceEdit", 80},
    };
    for (const TLimitedField& row : fields) {
        TProgram program;
        program.Open("page.htm", "");
        QString kept;
        const auto take = [&](QWidget& dialog) {
            if (row.page >= 0)
                Child<QTabWidget>(dialog).setCurrentIndex(row.page);
            QLineEdit* field = *row.field ? dialog.findChild<QLineEdit*>(row.field) : nullptr;
            if (!field) // the edit field of a drop-down list
                field = *row.field ? Child<QWidget>(dialog, row.field).findChild<QLineEdit*>()
                                   : &Child<QLineEdit>(dialog);
            Paste(*field, LongText());
            // The field is full by now, so a paste at its end must add nothing.
            Paste(*field, LongText(), TPasteAt::End);
            kept = field->text();
        };
        // The Find and Replace dialogs stay open after Run returns and are filled then. The others
        // hold Run until they close, so their handler has to be registered first. CurrentEdit also
        // contains "Edit", and its page number keeps it out.
        const bool isModeless = QString(row.field).contains("Edit") && row.page < 0;
        if (isModeless) {
            program.Run(row.command);
            take(*Child<QLineEdit>(program.form, row.field).window());
        } else {
            program.user.Will([&](QDialog& dialog) {
                take(dialog);
                dialog.reject();
            });
            program.Run(row.command);
        }
        EXPECT_EQ(kept, FirstCharacters(LongText(), row.longest)) << row.command << " " << row.field;
    }
}
