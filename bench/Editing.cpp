/*
 * Times the same editing work in our editor and in Scintilla. CompareEditing writes the sample
 * pages to the current directory, and CompareOn hands Compare two trials per workload, each of
 * which builds a new window. The Time functions then drive either editor through TContender: they
 * open a file, place the caret, and time only the step in question. Typing and replacing are
 * checked in the resulting text after the clock has stopped. Ours is driven by window messages,
 * the peer by Scintilla commands.
 */
#include "bench/Measure.h"
#include "bench/Samples.h"
#include "bench/Workloads.h"
#include "editlib/Zelkaru.h"
#include "platform/base/FileWriter.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

namespace {

const QSize WidgetSize(1000, 700);
const LOGFONT Font{"Courier New", -12};
constexpr char AbsentText[] = "Greenhouse";
constexpr char Replacement[] = "allotment";

/// Paints what is waiting to be painted, and puts it on the screen.
void FinishPainting()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

/// One of the two editors, in a window of its own.
class TContender : public QWidget {
public:
    virtual void Open(const char* path) = 0;
    /// To the middle line of the page, or the middle of the minified line.
    virtual void GoToMiddle(bool isMinified) = 0;
    // These two give their time.
    virtual double FindAbsent() = 0;
    virtual double ReplaceAll() = 0;
    virtual std::string Text() = 0;

    void Press(Qt::Key key, const QString& text = {})
    {
        // Goes straight to the editor, so Show must have set FEditor. The painting that follows
        // belongs to the time of the key.
        QKeyEvent event(QEvent::KeyPress, key, {}, text);
        QCoreApplication::sendEvent(FEditor, &event);
        FinishPainting();
    }

protected:
    void Show(QWidget* editor)
    {
        FEditor = editor;
        editor->resize(WidgetSize);
        resize(WidgetSize);
        show();
        editor->setFocus();
        // Both are needed: a window that is not exposed is not painted, and the figures would then
        // leave the painting out.
        while (!windowHandle()->isExposed() || !isActiveWindow())
            QCoreApplication::processEvents();
        // What the window manager has still to say must not land in a measurement.
        QEventLoop settling;
        QTimer::singleShot(50, &settling, &QEventLoop::quit);
        settling.exec();
    }

    QWidget* FEditor = nullptr;
};

class TOurs : public TContender {
public:
    TOurs()
    {
        const HWND editor = CreateDLLEditWindow(this);
        SendMessage(editor, EDITDLL_SetFont, 0, reinterpret_cast<LPARAM>(&Font));
        // Lets eventFilter see the children that the editor gains. Those added before Search
        // starts the clock are passed over, since the clock is not yet valid.
        editor->installEventFilter(this);
        Show(editor);
    }

    void Open(const char* path) override
    {
        SendMessage(FEditor, EDITDLL_OpenFile, 0, reinterpret_cast<LPARAM>(path));
    }

    void GoToMiddle(bool isMinified) override
    {
        if (!isMinified)
            SendMessage(FEditor, EDITDLL_LineChange, 8003);
        const FINDREPLACE next{FR_FINDNEXT | FR_DOWN, CommonWord};
        // The page needs one hit after the jump to its line. The minified file has a single line,
        // so the middle is reached by stepping through half of its hits. None of this is timed.
        for (int hit = 0; hit < (isMinified ? CommonWordCount / 2 : 1); ++hit)
            SendMessage(FEditor, EDITDLL_DOSEARCH, 0, reinterpret_cast<LPARAM>(&next));
        Press(Qt::Key_Right);
    }

    double FindAbsent() override { return Search({FR_FINDNEXT | FR_DOWN, AbsentText}); }
    double ReplaceAll() override { return Search({FR_REPLACEALL | FR_MATCHCASE, CommonWord, Replacement}); }

    std::string Text() override
    {
        // The text is had by saving it under another name and reading that file, so the sample
        // stays intact for the next trial.
        SendMessage(FEditor, EDITDLL_SetFileName, 0, reinterpret_cast<LPARAM>("result.htm"));
        SendMessage(FEditor, EDITDLL_FILESAVE);
        return ReadWholeFile("result.htm");
    }

private:
    /// Both searches end with a message box, which the peer has no counterpart of. So the clock stops when
    /// that box is about to be made, and what the search has changed is painted.
    double Search(const FINDREPLACE& request)
    {
        FClock.start();
        QTimer closer;
        // SendMessage does not return while the message box is open, so the timer, which runs in
        // the box's own event loop, has to accept it.
        closer.callOnTimeout([] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->accept();
        });
        closer.start(20);
        SendMessage(FEditor, EDITDLL_DOSEARCH, 0, reinterpret_cast<LPARAM>(&request));
        // Waits until the window is active again after the box. FSearchTime was taken before the
        // box appeared, so this wait is not in it.
        Show(FEditor);
        return FSearchTime;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The first child added while the clock runs is the message box. The update request is
        // sent first, so that the changed text is painted within the time; it is posted to the
        // top-level window, hence `this`. Invalidating the clock keeps later children from
        // overwriting the figure.
        if (event->type() == QEvent::ChildAdded && FClock.isValid()) {
            QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
            FSearchTime = static_cast<double>(FClock.nsecsElapsed()) / 1e6;
            FClock.invalidate();
        }
        return false;
    }

    QElapsedTimer FClock;
    double FSearchTime = 0;
};

class TScintilla : public TContender {
    using Sci = QsciScintillaBase;

public:
    explicit TScintilla(bool isUtf8)
    {
        auto* lexer = new QsciLexerHTML(FScintilla);
        lexer->setFont(ToQFont(Font));
        FScintilla->setUtf8(isUtf8);
        FScintilla->setLexer(lexer);
        FScintilla->SendScintilla(Sci::SCI_SETMODEVENTMASK, 0);
        Show(FScintilla);
    }

    void Open(const char* path) override
    {
        // Loading is kept out of the undo history, which is switched on again so that the edits to
        // be timed are recorded as usual.
        FScintilla->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, false);
        FScintilla->SendScintilla(Sci::SCI_SETTEXT, ReadWholeFile(path).c_str());
        FScintilla->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, true);
    }

    void GoToMiddle(bool isMinified) override
    {
        // Lines count from 0 here. A piece of the page has 8 lines, so 8003 = 8 * 1000 + 3 is the
        // fourth line of the 1001st piece.
        const long middle =
            isMinified ? FScintilla->length() / 2 : FScintilla->positionFromLineIndex(8003, 0);
        FScintilla->SendScintilla(Sci::SCI_GOTOPOS, Find(CommonWord, middle));
        Press(Qt::Key_Right);
    }

    double FindAbsent() override
    {
        FScintilla->SendScintilla(Sci::SCI_SETSEARCHFLAGS, 0);
        return Milliseconds([this] { Require(Find(AbsentText, 0) < 0, "miss the absent text"); });
    }

    double ReplaceAll() override
    {
        return Milliseconds([this] {
            FScintilla->SendScintilla(Sci::SCI_SETSEARCHFLAGS, Sci::SCFIND_MATCHCASE);
            long end = 0;
            // A hit becomes the target, which SCI_REPLACETARGET then replaces. The next search
            // starts behind the new text: a hit at 100 that becomes "allotment", nine letters,
            // continues at 109. Going on from the hit itself would search the replacement too.
            while (Find(CommonWord, end) >= 0) {
                FScintilla->SendScintilla(Sci::SCI_REPLACETARGET, strlen(Replacement), Replacement);
                end = FScintilla->SendScintilla(Sci::SCI_GETTARGETEND);
            }
            FScintilla->SendScintilla(Sci::SCI_GOTOPOS, end);
            FinishPainting();
        });
    }

    std::string Text() override { return FScintilla->text().toStdString(); }

private:
    // Gives the position of the first hit at or after `from`, or -1. The target is set anew each
    // time, because a hit shrinks it to the word found.
    long Find(const char* text, long from)
    {
        FScintilla->SendScintilla(Sci::SCI_SETTARGETRANGE, from, long{FScintilla->length()});
        return FScintilla->SendScintilla(Sci::SCI_SEARCHINTARGET, strlen(text), text);
    }

    // Made before the constructor's body runs, which already uses it, and deleted by this widget
    // as its parent.
    QsciScintilla* const FScintilla = new QsciScintilla(this);
};

/// Gives each trial a fresh window. The peer is told when the files are UTF-8; ours finds out by itself.
void CompareOn(const char* workload, int rounds, const std::function<double(TContender&)>& trial,
               bool isUtf8 = false)
{
    Compare(
        workload, "ms", rounds,
        [&] {
            // Building the window and letting it settle stay out of the figure, which is only what
            // the trial returns.
            TOurs ours;
            return trial(ours);
        },
        [&] {
            TScintilla peer(isUtf8);
            return trial(peer);
        });
}

double TimeOpening(TContender& editor, const char* path)
{
    return Milliseconds([&] {
        editor.Open(path);
        FinishPainting();
    });
}

double TimeKeys(TContender& editor, int count, Qt::Key key, const QString& text = {})
{
    // The mean for one key: 30 presses in 45 ms give 1.5.
    return Milliseconds([&] {
               for (int press = 0; press < count; ++press)
                   editor.Press(key, text);
           }) /
           count;
}

double TimeTyping(TContender& editor, const char* path, bool isMinified)
{
    const int count = isMinified ? 5 : 30;
    TimeOpening(editor, path);
    editor.GoToMiddle(isMinified);
    const double time = TimeKeys(editor, count, Qt::Key_Z, "z");
    // GoToMiddle leaves the caret behind the first letter of a word, so five keys must give
    // "gzzzzzarden". A lost key, or a caret elsewhere, ends the benchmark.
    Require(editor.Text().find("g" + std::string(count, 'z') + "arden") != std::string::npos, "type");
    return time;
}

/// At the end of a page's one line, where everything in front of the caret must be known. The line ends with
/// `end`.
double TimeTypingAtEnd(TContender& editor, const char* path, std::string_view end = "</b>")
{
    constexpr int count = 5;
    TimeOpening(editor, path);
    editor.Press(Qt::Key_End);
    const double time = TimeKeys(editor, count, Qt::Key_Z, "z");
    // The final line break stays behind the caret, so a minified page must end with "</b>zzzzz"
    // and that break.
    Require(editor.Text().ends_with(std::string(end) + std::string(count, 'z') + "\n"), "type at the end");
    return time;
}

double TimeReplacing(TContender& editor, const char* path)
{
    TimeOpening(editor, path);
    const double time = editor.ReplaceAll();
    Require(QByteArray::fromStdString(editor.Text()).count(Replacement) == CommonWordCount, "replace all");
    return time;
}

} // namespace

void CompareEditing()
{
    const char* const page = "page.htm";
    const char* const minified = "minified.htm";
    WriteWholeFile(page, OrdinaryPage());
    WriteWholeFile(minified, MinifiedPage());

    // The rounds are odd throughout, so that each median is a figure really measured.
    CompareOn("open-page", 15, [&](TContender& editor) { return TimeOpening(editor, page); });
    CompareOn("open-minified", 7, [&](TContender& editor) { return TimeOpening(editor, minified); });
    CompareOn("key-page", 15, [&](TContender& editor) { return TimeTyping(editor, page, false); });
    CompareOn("key-minified", 5, [&](TContender& editor) { return TimeTyping(editor, minified, true); });
    CompareOn("key-end-minified", 5, [&](TContender& editor) { return TimeTypingAtEnd(editor, minified); });
    CompareOn("page-down", 9, [&](TContender& editor) {
        TimeOpening(editor, page);
        return TimeKeys(editor, 50, Qt::Key_PageDown);
    });
    CompareOn("find-absent", 15, [&](TContender& editor) {
        TimeOpening(editor, page);
        return editor.FindAbsent();
    });
    CompareOn("replace-page", 9, [&](TContender& editor) { return TimeReplacing(editor, page); });
    CompareOn("replace-minified", 5, [&](TContender& editor) { return TimeReplacing(editor, minified); });

    // The UTF-8 twins of the workloads that depend on how characters are read, measured, drawn and stepped.
    const char* const utf8Page = "page-utf8.htm";
    const char* const utf8Minified = "minified-utf8.htm";
    WriteWholeFile(utf8Page, OrdinaryUtf8Page());
    WriteWholeFile(utf8Minified, MinifiedUtf8Page());
    constexpr bool isUtf8 = true;
    CompareOn(
        "open-page-utf8", 15, [&](TContender& editor) { return TimeOpening(editor, utf8Page); }, isUtf8);
    CompareOn(
        "open-minified-utf8", 7, [&](TContender& editor) { return TimeOpening(editor, utf8Minified); },
        isUtf8);
    CompareOn(
        "key-page-utf8", 15, [&](TContender& editor) { return TimeTyping(editor, utf8Page, false); }, isUtf8);
    CompareOn(
        "key-minified-utf8", 5, [&](TContender& editor) { return TimeTyping(editor, utf8Minified, true); },
        isUtf8);
    CompareOn(
        "key-end-minified-utf8", 5, [&](TContender& editor) { return TimeTypingAtEnd(editor, utf8Minified); },
        isUtf8);
    const char* const flags = "flags.htm";
    WriteWholeFile(flags, FlagsLine());
    // The last flag of the line takes the place of "</b>", which this file does not contain.
    CompareOn(
        "key-end-flags", 5,
        [&](TContender& editor) { return TimeTypingAtEnd(editor, flags, "\U0001F1E7\U0001F1F7"); }, isUtf8);
    const char* const thai = "thai.htm";
    WriteWholeFile(thai, ThaiLine());
    CompareOn(
        "key-end-thai", 5, [&](TContender& editor) { return TimeTypingAtEnd(editor, thai, "\u0E43\u0E08"); },
        isUtf8);
    CompareOn(
        "page-down-utf8", 9,
        [&](TContender& editor) {
            TimeOpening(editor, utf8Page);
            return TimeKeys(editor, 50, Qt::Key_PageDown);
        },
        isUtf8);
    CompareOn(
        "find-absent-utf8", 15,
        [&](TContender& editor) {
            TimeOpening(editor, utf8Page);
            return editor.FindAbsent();
        },
        isUtf8);
}
