#include "app/html/NewDocument.h"

#include "app/html/Attributes.h"

namespace {

void Append(TStrings& pieces, std::initializer_list<std::string> more)
{
    pieces.insert(pieces.end(), more);
}

void AppendComment(TStrings& pieces, const TNewDocument& document)
{
    Append(pieces, {"<!--\n"});
    if (document.includeAuthorAndDate)
        Append(pieces, {"\tAuthor: \t" + document.author + "\n", "\tDate: \t" + document.date + "\n"});
    if (!document.url.empty())
        Append(pieces, {"\tURL: \t" + document.url + "\n"});
    if (!document.comment.empty())
        Append(pieces, {"\n"});
    for (const std::string& line : document.comment)
        Append(pieces, {line + "\n"});
    Append(pieces, {"-->\n"});
}

void AppendHead(TStrings& pieces, const TNewDocument& document)
{
    Append(pieces, {"<HEAD>\n"});
    if (!document.title.empty())
        Append(pieces, {"<TITLE>" + document.title + "</TITLE>", "\n"});
    if (!document.url.empty())
        Append(pieces, {"<BASE" + QuotedAttribute("HREF", document.url) + ">\n", "\n"});
    Append(pieces, {"</HEAD>\n"});
}

} // namespace

TStrings NewDocumentPieces(const TNewDocument& document)
{
    TStrings pieces;
    if (document.includeHtml)
        Append(pieces, {"<HTML>\n"});
    if (document.includeAuthorAndDate || !document.url.empty() || !document.comment.empty())
        AppendComment(pieces, document);
    if (document.includeHead)
        AppendHead(pieces, document);
    if (document.includeBody)
        Append(pieces, {"\n", "<BODY>\n", "\n", "</BODY>\n"});
    if (document.includeHtml)
        Append(pieces, {"</HTML>\n"});
    return pieces;
}
