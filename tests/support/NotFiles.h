// Names that lead to no regular file, for tests that the program refuses them at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TNotAFile {
    std::filesystem::path path; ///< absolute, as a file dialog gives it
    std::string kind;           ///< as the program names it, such as "a named pipe"
};

/// A named pipe, a socket, a folder and a device, each named as a page, so that no dialog adds an extension
/// (where the test may not make one, the system's /dev/zero). Opening the pipe waits for its other end, and
/// reading the device never ends, so a test that is not refused them would hang: give it a TTimeBound. The
/// read end of the pipe stays open in this object, which sees whoever opens it for writing.
class TNotFiles {
public:
    TNotFiles();
    TNotFiles(const TNotFiles&) = delete;
    TNotFiles& operator=(const TNotFiles&) = delete;
    ~TNotFiles();

    const std::vector<TNotAFile>& All() const { return FAll; }
    /// "/path is a named pipe, not a file.", as the program says it.
    static std::string Refusal(const TNotAFile& name);
    /// Somebody has opened the pipe for writing since this object was made.
    bool PipeWasOpenedForWriting() const;

private:
    std::vector<TNotAFile> FAll;
    int FPipeReader = -1;
    int FSocket = -1;
};

/// Ends the test's process, as a failure, once `seconds` have gone by before this object ends: a test of
/// something that must not wait then fails instead of hanging.
class TTimeBound {
public:
    explicit TTimeBound(unsigned seconds);
    TTimeBound(const TTimeBound&) = delete;
    TTimeBound& operator=(const TTimeBound&) = delete;
    ~TTimeBound();
};
