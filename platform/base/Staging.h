// The new contents of a file that is written in place, while they wait to be copied over the old ones.
#pragma once

#include "platform/base/Files.h"

#include <optional>

/// Writes `bytes` at the file's offset, and answers how many were written: all of them, unless the system
/// failed, with `errno` saying why.
size_t WriteAll(int file, std::string_view bytes);

/// The folder of the system's temporary files, as the user named it, whether it exists or not.
TPath TemporaryFolder();

/// Bytes kept in a file without a name in the temporary folder, and in memory where that folder takes no
/// more: a large file costs no memory while the folder has room, and a folder that is full or missing costs
/// no save.
class TStaging {
public:
    /// False when the temporary folder and memory are both short; `Failure` then says so.
    bool Append(std::string_view bytes);
    /// Appends the first `size` bytes of `file`. False when they cannot be read, with `errno` saying why, or
    /// cannot be kept.
    bool AppendFrom(int file, size_t size);

    size_t Size() const { return FInFolder + FInMemory.size(); }

    /// Writes `size` bytes from `offset` on into `file`, at the same offset, and answers how many it wrote:
    /// all of them, unless they could not be read back, which `Failure` tells, or could not be written, with
    /// `errno` saying why. Of bytes beyond those it holds it writes none.
    size_t CopyTo(int file, size_t offset, size_t size);

    /// Puts the bytes into a new file of their own in `folder`, under a name that begins with `stem`, so that
    /// they outlive the program; answers that file, or nothing where they cannot be kept there.
    std::optional<TPath> KeepIn(const TPath& folder, const std::string& stem);

    /// Why the bytes could not be kept or read back, in the user's words and naming the temporary folder;
    /// empty while they could.
    const std::string& Failure() const { return FFailure; }

private:
    bool AppendToFolder(std::string_view& bytes);

    TPath FFolder;
    TFileHandle FFile;
    size_t FInFolder = 0;
    std::optional<int> FFolderError; ///< why the folder takes no more
    std::string FInMemory;
    std::string FFailure;
};
