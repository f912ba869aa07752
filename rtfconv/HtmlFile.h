#pragma once

#include "platform/base/FileWriter.h"

/// The output, written in large blocks, with CR LF for every line feed. Failures throw TFileError.
class THtmlFile {
public:
    explicit THtmlFile(const TPath& path) : FWriter(path) {}

    /// The text that is still to be written, for the caller to append to at once.
    std::string& Pending()
    {
        if (FPending.size() >= BlockSize)
            Flush();
        return FPending;
    }

    /// Without this the file stays as it was.
    void Commit();

private:
    static constexpr size_t BlockSize = 64 * 1024;

    void Flush();

    TFileWriter FWriter;
    std::string FPending;
    std::string FBlock;
};
