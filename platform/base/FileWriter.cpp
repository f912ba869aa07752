#include "platform/base/FileWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr unsigned OwnerOnlyMode = 0600;
constexpr unsigned UsualMode = 0666;
constexpr std::string_view ReadOnlyReason = "the file is read-only";

/// Why the system could not write, from its error number, in plain words; empty when it gave none.
std::string WriteFailureReason(int error)
{
    switch (error) {
    case 0: return "";
    case ENOSPC: return "no space left on the disk";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file would be larger than the system allows";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case EISDIR: return "it is a folder";
    case ENAMETOOLONG: return "the name is too long";
    case EIO: return "the disk reported an error";
    default: {
        std::string words = strerror(error);
        if (!words.empty())
            words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
        return words;
    }
    }
}

/// Also follows a link whose target does not exist yet.
TPath FollowLinks(const TPath& path)
{
    constexpr int mostLinks = 40;
    TPath target = path;
    std::error_code error;
    for (int links = 0; links < mostLinks && is_symlink(target, error); ++links)
        target = target.parent_path() / read_symlink(target, error);
    return target;
}

bool CutAt(int file, size_t size)
{
    return ftruncate(file, static_cast<off_t>(size)) == 0;
}

bool HasNoWriteBits(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

/// Access control lists are among these. A file system without them is no reason to fail.
void CopyExtendedAttributes(int from, int to)
{
    constexpr size_t largest = 64 * 1024;
    std::string names(largest, '\0');
    std::string value(largest, '\0');
    const ssize_t namesSize = flistxattr(from, names.data(), names.size());
    for (ssize_t at = 0; at < namesSize; at = static_cast<ssize_t>(names.find('\0', at)) + 1) {
        const ssize_t size = fgetxattr(from, &names[at], value.data(), value.size());
        if (size >= 0)
            fsetxattr(to, &names[at], value.data(), size, 0);
    }
}

} // namespace

TFileWriter::TFileWriter(const TPath& path, TFileAccess access)
    : FPath(path), FAccess(access), FTarget(FollowLinks(path)), FOldFile(OpenRegularFile(FTarget, O_WRONLY))
{
    if (!FOldFile) {
        struct stat status {};
        if (errno == EACCES && stat(FTarget.c_str(), &status) == 0 && HasNoWriteBits(status.st_mode))
            throw TFileError::Writing(FPath, ReadOnlyReason);
        Require(errno == ENOENT && FTarget.has_filename());
        Require(CreateDraft(access == TFileAccess::OwnerOnly ? OwnerOnlyMode : UsualMode));
        return;
    }

    struct stat old {};
    Require(fstat(FOldFile.Descriptor(), &old) == 0);
    // The system lets root write to anything, but a file marked read-only is meant to stay as it is.
    if (HasNoWriteBits(old.st_mode))
        throw TFileError::Writing(FPath, ReadOnlyReason);
    if (old.st_nlink > 1)
        return;
    if (!CreateDraft(OwnerOnlyMode))
        Require(errno == EACCES || errno == EPERM || errno == EROFS);
    else if (!CopyAttributesToDraft())
        DiscardDraft();
}

TFileWriter::~TFileWriter()
{
    DiscardDraft();
}

void TFileWriter::Write(std::string_view bytes)
{
    if (FDraft)
        Require(WriteAll(FDraft.Descriptor(), bytes) == bytes.size());
    else if (!FStaged.Append(bytes))
        throw FailureBeforeWriting(FStaged);
}

void TFileWriter::Commit()
{
    if (!FDraft) {
        OverwriteInPlace();
        return;
    }
    // Without the wait for the disk, a power cut could leave an empty file in place of the old one.
    if (FOldFile)
        Require(fsync(FDraft.Descriptor()) == 0);
    else if (const std::optional<std::string_view> kind = NotAFileKind(FTarget))
        throw TFileError::NotAFile(FPath, *kind); // what took the name while the file was being written
    Require(FDraft.Close() && rename(FDraftPath.c_str(), FTarget.c_str()) == 0);
    FDraftPath.clear();
}

bool TFileWriter::CreateDraft(unsigned mode)
{
    TPath path = FTarget.parent_path() / (".vornikax-" + std::to_string(std::random_device()()));
    FDraft = TFileHandle(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (FDraft)
        FDraftPath = std::move(path);
    return static_cast<bool>(FDraft);
}

bool TFileWriter::CopyAttributesToDraft()
{
    const int draft = FDraft.Descriptor();
    struct stat old {};
    if (fstat(FOldFile.Descriptor(), &old) != 0 || fchown(draft, old.st_uid, old.st_gid) != 0)
        return false;
    if (FAccess == TFileAccess::OwnerOnly)
        return true;
    CopyExtendedAttributes(FOldFile.Descriptor(), draft);
    return fchmod(draft, old.st_mode & ALLPERMS) == 0;
}

void TFileWriter::DiscardDraft()
{
    FDraft.Close();
    if (!FDraftPath.empty())
        unlink(FDraftPath.c_str());
    FDraftPath.clear();
}

void TFileWriter::OverwriteInPlace()
{
    const int file = FOldFile.Descriptor();
    const TFileHandle reader(OpenRegularFile(FTarget, O_RDONLY));
    struct stat old {};
    Require(reader && fstat(reader.Descriptor(), &old) == 0 &&
            (FAccess != TFileAccess::OwnerOnly || fchmod(file, OwnerOnlyMode) == 0));
    const size_t oldSize = old.st_size;
    const size_t newSize = FStaged.Size();

    // The old bytes are kept aside, to be put back on failure. All of them, since a failure after the cut
    // would otherwise lose the old end of a file that gets shorter.
    const size_t overlap = std::min(oldSize, newSize);
    TStaging backup;
    if (!backup.AppendFrom(reader.Descriptor(), oldSize))
        throw FailureBeforeWriting(backup);

    // The part that needs new room goes first, so a full disk shows before any old byte is touched.
    const bool hasRoom = FStaged.CopyTo(file, overlap, newSize - overlap) == newSize - overlap;
    const size_t covered = hasRoom ? FStaged.CopyTo(file, 0, overlap) : 0;
    const bool isCut = covered == overlap && CutAt(file, newSize);
    if (isCut && fsync(file) == 0)
        return;
    // The first failure is the one that stopped the save, whatever putting the old bytes back does to the
    // error number.
    const TFileError error = Failure(FStaged);
    // Only what was written over goes back: a byte that was never touched needs no room to stay.
    const size_t touched = isCut ? oldSize : covered;
    if (CutAt(file, oldSize) && backup.CopyTo(file, 0, touched) == touched)
        throw error;
    throw PutBackFailure(error, backup);
}

/// While the bytes are being kept aside, no old byte has been written over yet: that is said when memory ran
/// short, which would otherwise sound as if anything might be lost.
TFileError TFileWriter::FailureBeforeWriting(const TStaging& staging) const
{
    if (staging.Failure().empty())
        return Failure(staging);
    return TFileError::Writing(FPath, staging.Failure() + "; the old file is left whole");
}

/// Says that the old contents could not be put back either, and where they are kept, so that nothing is lost.
TFileError TFileWriter::PutBackFailure(const TFileError& failure, TStaging& backup) const
{
    const std::string reason = backup.Failure().empty() ? WriteFailureReason(errno) : backup.Failure();
    std::string words = std::string(failure.what()) + "  Its old contents could not be put back either" +
                        (reason.empty() ? "" : " (" + reason + ")");
    const std::string stem = FTarget.filename().string() + ".old";
    const char* home = std::getenv("HOME");
    std::error_code unknown;
    for (const TPath& folder :
         {TemporaryFolder(), absolute(FTarget, unknown).parent_path(), TPath(home ? home : "")}) {
        if (folder.empty())
            continue;
        if (const std::optional<TPath> kept = backup.KeepIn(folder, stem))
            return TFileError::Worded(words + ", and are kept in " + kept->string() + ".");
    }
    return TFileError::Worded(words + ", nor kept in another file.");
}

void TFileWriter::Require(bool succeeded) const
{
    if (!succeeded)
        throw TFileError::Writing(FPath, WriteFailureReason(errno));
}

/// The failure of what waited aside when there was one, else that which the system has just reported.
TFileError TFileWriter::Failure(const TStaging& staging) const
{
    return TFileError::Writing(FPath,
                               staging.Failure().empty() ? WriteFailureReason(errno) : staging.Failure());
}

void WriteWholeFile(const TPath& path, std::string_view contents, TFileAccess access)
{
    TFileWriter writer(path, access);
    writer.Write(contents);
    writer.Commit();
}

void ClaimTemporaryFile(const TPath& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == geteuid())
            return;
        // A link goes, but a pipe, a device or a folder by that name is somebody's, and no scratch file.
        if (const std::optional<std::string_view> kind = NotAFileKind(path); kind && !S_ISLNK(status.st_mode))
            throw TFileError::NotAFile(path, *kind);
        unlink(path.c_str());
    }
    if (!TFileHandle(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, UsualMode)))
        throw TFileError::Writing(path);
}
