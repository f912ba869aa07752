// The one way in which the program writes a file.
#pragma once

#include "platform/base/Files.h"
#include "platform/base/Staging.h"

enum class TFileAccess { Usual, OwnerOnly };

/// Gives a file new contents, all or nothing: until Commit has succeeded the old file stays whole.
///
/// Symbolic links, hard links, owner and permissions survive. A read-only file is refused, and a writable
/// file in a read-only folder is still saved. Every failure throws TFileError.
class TFileWriter {
public:
    explicit TFileWriter(const TPath& path, TFileAccess access = TFileAccess::Usual);
    TFileWriter(const TFileWriter&) = delete;
    TFileWriter& operator=(const TFileWriter&) = delete;
    ~TFileWriter();

    /// Not buffered: pass large blocks.
    void Write(std::string_view bytes);
    void Commit();

private:
    bool CreateDraft(unsigned mode);
    bool CopyAttributesToDraft();
    void DiscardDraft();
    void OverwriteInPlace();
    void Require(bool succeeded) const;
    TFileError Failure(const TStaging& staging) const;
    TFileError FailureBeforeWriting(const TStaging& staging) const;
    TFileError PutBackFailure(const TFileError& failure, TStaging& backup) const;

    TPath FPath;
    TFileAccess FAccess;
    TPath FTarget; ///< FPath with its symbolic links followed
    TFileHandle FOldFile;

    // The new contents go into a draft beside the target, which then takes its name. Where that cannot be
    // done, or would cut a hard link or change the owner, they wait aside and are then copied over the old
    // contents.
    TPath FDraftPath;
    TFileHandle FDraft;
    TStaging FStaged;
};

void WriteWholeFile(const TPath& path, std::string_view contents, TFileAccess access = TFileAccess::Usual);

/// Makes sure that a scratch file with a fixed name is a plain file of our own, so that writing to it cannot
/// reach another file through a link that somebody has put there. Throws TFileError.
void ClaimTemporaryFile(const TPath& path);
