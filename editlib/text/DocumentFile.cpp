#include "editlib/text/DocumentFile.h"

#include "platform/base/FileWriter.h"

#include <new>

namespace {

/// Takes a file apart into lines. What follows the last LF is a line too, even when it is empty.
class TLineReader {
public:
    explicit TLineReader(const TPath& path)
    {
        try {
            FFile.emplace(path);
            std::error_code unknown;
            FFileSize = file_size(path, unknown);
        } catch (const TFileError& error) {
            // Nothing of it goes in, not even the empty line that a file without bytes would give.
            FResult = {.status = TReadStatus::Failed, .leftUnread = FileExists(path), .tookNothing = true};
            if (NotAFileKind(path))
                FResult.failure = error.what();
        }
        constexpr size_t examined = 512;
        FHasCarriageReturn = HasBytes() && FBlock.substr(0, examined).find('\r') != std::string_view::npos;
        FDeclaration = DeclaredCodePage(FBlock.substr(0, DeclarationReach));
        if (const std::optional<std::string_view> form = OtherUnicodeForm(FBlock))
            FResult = {.status = TReadStatus::Refused,
                       .leftUnread = true,
                       .unicodeForm = *form,
                       .tookNothing = true};
    }

    TLineEnds LineEnds() const { return FHasCarriageReturn ? TLineEnds::Dos : TLineEnds::Unix; }
    /// Of what has been read so far: in the end, that of the file.
    TCodePage CodePage() const { return CodePageOf(FDeclaration, FUtf8Watch); }
    const TReadResult& Result() const { return FResult; }

    /// False once the last line has been read, or reading has failed or been stopped.
    bool HasMore() const { return !FAtEnd && FResult.status == TReadStatus::Complete; }
    /// The last line that was read had no line end.
    bool AtEnd() const { return FAtEnd; }

    /// Nothing when the file goes on beyond what a document reads of it before the line ends: then reading
    /// stops as too big, and the line is left out, so that a file too big to open costs no memory.
    std::optional<std::string> ReadLine()
    {
        std::string line;
        while (HasBytes()) {
            const size_t end = FBlock.find('\n');
            const size_t taken = end == std::string_view::npos ? FBlock.size() : end + 1;
            if (FTaken + taken > ByteLimit) {
                StopAsTooBig();
                return std::nullopt;
            }
            FTaken += taken;
            // A minified page is one line, which should not be copied again and again as it grows.
            if (end == std::string_view::npos && FAtFirstLine && FFileSize <= ByteLimit)
                line.reserve(FFileSize);
            line += FBlock.substr(0, end);
            if (end != std::string_view::npos) {
                FBlock.remove_prefix(end + 1);
                FAtFirstLine = false;
                if (line.ends_with('\r'))
                    line.pop_back();
                FUtf8Watch.Add(line);
                return line;
            }
            FBlock = {};
        }
        FAtEnd = true;
        FUtf8Watch.Add(line);
        return line;
    }

    void StopAsTooBig()
    {
        const bool leftUnread = HasBytes() || FResult.leftUnread;
        FResult = {TReadStatus::TooBig, leftUnread};
    }

private:
    bool HasBytes()
    {
        if (FResult.status != TReadStatus::Complete)
            return false;
        try {
            if (FBlock.empty())
                FBlock = FFile->Read();
        } catch (const TFileError&) {
            FResult = {TReadStatus::Failed, true};
        }
        return !FBlock.empty();
    }

    std::optional<TFileReader> FFile;
    std::string_view FBlock;
    TReadResult FResult;
    bool FHasCarriageReturn = false;
    TDeclaration FDeclaration;
    TUtf8Watch FUtf8Watch;
    std::uintmax_t FFileSize = 0;
    /// The bytes of the file that have gone into lines.
    std::uintmax_t FTaken = 0;
    bool FAtFirstLine = true;
    bool FAtEnd = false;
};

/// True when that has broken the line.
bool WrapLineBeforeLast(TStrings& lines, int column, TCodePage codePage)
{
    if (lines.size() < 2 || std::ssize(lines.end()[-2]) <= column)
        return false;
    // A byte order mark stays first and unseen, and takes no column, as when typing.
    std::string_view line = lines.end()[-2];
    const bool hasMark =
        lines.size() == 2 && codePage == TCodePage::Utf8 && line.starts_with(Utf8ByteOrderMark);
    if (hasMark)
        line.remove_prefix(Utf8ByteOrderMark.size());
    TStrings pieces = WrapLine(line, column, codePage);
    if (hasMark)
        pieces.front().insert(0, Utf8ByteOrderMark);
    lines.insert(lines.erase(lines.end() - 2), pieces.begin(), pieces.end());
    return pieces.size() > 1;
}

TReadResult NothingTaken(TReadResult result)
{
    result.leftUnread = true;
    result.tookNothing = true;
    return result;
}

} // namespace

TReadResult LoadFile(TEditor& editor, const TPath& path, const TReadProgress& progress)
{
    TLineReader reader(path);
    if (reader.Result().tookNothing)
        return reader.Result();
    TStrings lines;
    bool isWrapped = false;
    int reported = 0;
    do {
        if (lines.size() % 100 == 0)
            progress(reported = static_cast<int>(lines.size()));
        std::optional<std::string> line = reader.ReadLine();
        if (!line)
            break;
        lines.push_back(std::move(*line));
        if (lines.size() >= LineLimit)
            reader.StopAsTooBig();
        else if (editor.WordWrap().isOn)
            isWrapped |= WrapLineBeforeLast(lines, editor.WordWrap().column, reader.CodePage());
    } while (reader.HasMore());

    if (lines.empty())
        return NothingTaken(reader.Result());
    if (reader.AtEnd() && lines.back().empty())
        lines.pop_back();
    // The host shows the last report until something else happens, so it must be the whole count.
    if (std::ssize(lines) != reported)
        progress(static_cast<int>(lines.size()));
    editor.Document().Load(std::move(lines), reader.LineEnds(), isWrapped, reader.CodePage());
    editor.SetCaret(editor.Caret());
    return reader.Result();
}

TReadResult InsertFile(TEditor& editor, const TPath& path, const TReadProgress& progress)
{
    TLineReader reader(path);
    if (reader.Result().tookNothing)
        return reader.Result();
    std::string text;
    int count = 0;
    do {
        const std::optional<std::string> line = reader.ReadLine();
        if (!line)
            break;
        text.append("\n").append(*line);
        if (++count % 50 == 0)
            progress(count);
        if (editor.Lines().Count() + count >= LineLimit)
            reader.StopAsTooBig();
    } while (reader.HasMore());
    if (text.empty())
        return NothingTaken(reader.Result());
    // A byte order mark belongs at the start of a file, never inside a document.
    if (std::string_view(text).substr(1).starts_with(Utf8ByteOrderMark))
        text.erase(1, Utf8ByteOrderMark.size());

    // An empty document, such as a new one made from a template, takes the file's code page, so that a UTF-8
    // template that declares itself so gives a UTF-8 page.
    // A UTF-8 document takes in only UTF-8, even from a file that declares itself UTF-8 but is not.
    TDocument& document = editor.Document();
    const auto step = document.UndoStep();
    if (document.IsEmpty()) {
        document.SetCodePage(reader.CodePage());
    } else {
        // Whether the page will declare UTF-8 depends on where the file goes in.
        const TTextPos at = document.LineEnd(editor.Caret().Line());
        if (document.TakesUtf8From(at, at, text))
            editor.ConvertToUtf8();
        if (reader.CodePage() != document.CodePage() || document.CodePage() == TCodePage::Utf8)
            text = ToCodePage(text, document.CodePage());
    }
    document.Insert(document.LineEnd(editor.Caret().Line()), text);
    editor.SetCaret(editor.Caret());
    return reader.Result();
}

void SaveFile(TEditor& editor, const TPath& path)
{
    TDocument& document = editor.Document();
    const bool becomesUtf8 = document.IsDueForUtf8();
    const std::string_view lineEnd = document.LineEnds() == TLineEnds::Dos ? "\r\n" : "\n";
    // The lines go out as they come, gathered into blocks, so that a document that fits in memory needs no
    // second copy of itself to be saved. A long line goes out as it is.
    constexpr size_t blockSize = 256 * 1024;
    try {
        TFileWriter file(path);
        std::string block;
        const auto put = [&](std::string_view bytes) {
            if (block.size() + bytes.size() > blockSize) {
                file.Write(block);
                block.clear();
            }
            if (bytes.size() >= blockSize)
                file.Write(bytes);
            else
                block.append(bytes);
        };
        for (int line = 0; line < document.Lines().Count(); ++line) {
            const std::string_view bytes = document.Lines()[line];
            put(becomesUtf8 ? FromCodePage(bytes, TCodePage::Windows1252) : bytes);
            put(lineEnd);
        }
        file.Write(block);
        file.Commit();
    } catch (const std::bad_alloc&) {
        throw TFileError::Writing(path, "there is not enough memory; the old file is left whole");
    }
    if (becomesUtf8)
        editor.ConvertToUtf8();
    document.MarkSaved();
}
