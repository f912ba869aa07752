#include "tests/app/program/Program.h"
#include "tests/support/NotFiles.h"

using testing::ElementsAre;

namespace fs = std::filesystem;

namespace {

/// A command that takes a file's name from the user, given the name to type wherever the user would.
struct TPlace {
    const char* name;
    std::function<void(TProgram&, const TPath&)> use;
    /// The name has to stand where the command looks for a file of its own, rather than be typed.
    TPath fixedName = {};
    /// A name without an extension is given one.
    bool addsExtension = false;
};

/// Runs the command, in the window of a page where `inPage`, and types the name into its file dialog, which
/// the command may then give back to choose another.
std::function<void(TProgram&, const TPath&)> Typed(const QString& command, bool inPage,
                                                   bool givesBack = false)
{
    return [=](TProgram& program, const TPath& path) {
        if (inPage)
            program.Open("page.htm", "<p>\n");
        program.user.Will([path](QDialog& dialog) { TypeFileName(dialog, path); });
        if (givesBack)
            program.user.WillCancel();
        program.Run(command);
        if (inPage) {
            EXPECT_EQ(program.form.ActiveDocument()->Path(), absolute(TPath("page.htm")));
            EXPECT_EQ(program.Text(), "<p>");
        }
    };
}

/// In a file dialog: what such a dialog is given, rather than enters as a folder.
const TPlace FileDialogPlaces[] = {
    {"Open", Typed("FileOpenItem", false)},
    {"Insert File", Typed("InsertFile1", true)},
    {"New with Document Template", Typed("NewwithDocumentTemplate1", false)},
    {"Import RTF", Typed("OpenRTFFile1", false)},
    {"Save As", Typed("FileSaveAsItem", true, true), {}, true},
    {"Save without HTML Tags", Typed("SavewithoutHTMLTags1", true), {}, true},
    {"Open URL",
     [](TProgram& program, const TPath& path) {
         program.user.Will([](QDialog& dialog) { TypeKeys(dialog, "http://127.0.0.1/page.html\r"); });
         Typed("OpenURL1", false, true)(program, path);
     },
     {},
     true},
};

/// Where the name is typed into a field, or stands where the program keeps a file: a folder too.
const TPlace NamedPlaces[] = {
    {"Test",
     [](TProgram& program, const TPath&) {
         program.Open("page.htm", "<p>\n");
         program.Run("TestHTMLDocument1");
     },
     "$$TEMP$$.htm"},
    {"Custom buttons",
     [](TProgram& program, const TPath&) {
         program.user.Will([](QDialog& editor) {
             TypeKeys(editor, "Two\t<2>\t\t\r");
             editor.reject(); // which stays open when its button could not be saved
         });
         QTest::mouseClick(&Child<QAbstractButton>(program.form, "CustButton2"), Qt::RightButton);
     },
     "custom.htc"},
};

} // namespace

TEST(NotAFile, EveryCommandRefusesAtOnceAndSaysWhatItIs)
{
    const TNotFiles names;
    // Without the refusal, the program would wait for the pipe's other end, or read the device for ever.
    const TTimeBound bound(120);
    const auto tryAt = [&](const TPlace& place, const TNotAFile& given) {
        SCOPED_TRACE(std::string(place.name) + ", " + given.kind);
        TNotAFile name = given;
        if (!place.fixedName.empty()) {
            name.path = absolute(place.fixedName);
            fs::rename(given.path, name.path);
        }
        {
            TProgram program;
            place.use(program, name.path);
            EXPECT_THAT(program.user.TakeMessages(), ElementsAre("Error: " + TNotFiles::Refusal(name)));
            program.form.close();
        }
        if (!place.fixedName.empty())
            fs::rename(name.path, given.path);
    };
    for (const TNotAFile& name : names.All()) {
        // A file dialog enters a folder, and gives the program none.
        for (const TPlace& place : FileDialogPlaces) {
            if (name.kind != "a folder" && (name.path.has_extension() || !place.addsExtension))
                tryAt(place, name);
        }
        // Where the device is the system's own, it cannot be moved to stand in for a file of the program's.
        for (const TPlace& place : NamedPlaces) {
            if (place.fixedName.empty() || name.path.parent_path() == fs::current_path())
                tryAt(place, name);
        }
    }
    EXPECT_FALSE(names.PipeWasOpenedForWriting());
}
