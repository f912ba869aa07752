/*
 * Turns line feeds into CR LF as pending text goes to the file writer; a commit flushes first, so
 * no text stays behind.
 */
#include "rtfconv/HtmlFile.h"

void THtmlFile::Commit()
{
    Flush();
    FWriter.Commit();
}

void THtmlFile::Flush()
{
    FBlock.clear();
    std::string_view rest = FPending;
    for (size_t end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
        FBlock.append(rest.substr(0, end)).append("\r\n");
        rest.remove_prefix(end + 1);
    }
    FWriter.Write(FBlock.append(rest));
    FPending.clear();
}
