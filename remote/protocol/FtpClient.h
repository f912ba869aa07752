#pragma once

#include "platform/base/Text.h"
#include "remote/protocol/Replies.h"
#include "remote/protocol/Transfer.h"

/// What the status text holds at a report.
enum class TFtpReport { Status, Directory };

struct TFtpStatusTarget {
    std::function<void(TFtpReport)> report = [](TFtpReport) {};
    std::function<void(std::string_view)> showError = [](std::string_view) {};
};

struct TFtpMode {
    bool binary = false; ///< every file in binary; otherwise text files go as text, and all others in binary
    bool passive = false;
};

/// One connection to an FTP server: Connect, FtpLogin, any listings and transfers, FtpQuit.
///
/// Every operation blocks as the sockets do. Only FtpAbort may be called while another is running. After a
/// failure the status text says why, as far as that is known.
class TFtpClient {
public:
    /// `timeout` limits each wait for a reply or a listing line, and `replyTime` the whole of a reply. File
    /// data may take as long as it likes, as long as no wait for the next of it lasts beyond `dataTime`.
    explicit TFtpClient(TSockets& sockets, TTimeout timeout = std::chrono::seconds(10),
                        TTimeout replyTime = TReplyLimits{}.time,
                        TTimeout dataTime = std::chrono::seconds(30));

    void SetFtpStatusTarget(TFtpStatusTarget target) { FTarget = std::move(target); }
    /// The last reply or progress text.
    const std::string& GetFtpStatusText() const { return FStatusText; }

    bool Connect(std::string_view host, std::uint16_t port = 21);
    bool FtpLogin(std::string_view user, std::string_view password);
    /// Logs out and closes the connection. True when the server agreed.
    bool FtpQuit();
    /// The same without waiting for the server's answer.
    void Leave();

    /// Ends the operation that is running. The server's replies are out of step from then on, so all later
    /// operations fail. A time-out or a lost connection does the same.
    void FtpAbort()
    {
        FAbortedByUser = FSockets.State() == TSocketsState::Running;
        FSockets.Cancel();
    }
    /// True once the connection is of no further use: after FtpAbort, a time-out, or a lost connection.
    bool IsAborted() const { return FSockets.State() != TSocketsState::Running; }
    /// True when that was FtpAbort.
    bool IsAbortedByUser() const { return FAbortedByUser; }

    void ChangeToParentDirectory() { Command("CDUP"); }

    /// Enters the directory, unless it is empty or refused, and lists where the server is then.
    /// After a failure `items` holds the lines that did arrive.
    bool FtpList(std::string_view directory, TStrings& items, bool passive);
    /// Of the last listing: how many of its lines were longer than TLineReader::LongestLine, and are not
    /// among the items.
    size_t LinesLeftOut() const { return FLinesLeftOut; }

    // These give the size of the file, or nothing when they failed.
    /// The local file is replaced only when all of the new one has arrived.
    std::optional<TByteCount> FtpGetFile(std::string_view remoteName, const TPath& localPath, TFtpMode mode);
    std::optional<TByteCount> FtpPutFile(const TPath& localPath, std::string_view remoteName, TFtpMode mode);
    /// Of the last get or put: whether it went in binary, or as text.
    bool WasBinary() const { return FBinary; }
    /// Of the last get or put that failed: true when all of the file went, but the server did not confirm it.
    bool IsUnconfirmed() const { return FUnconfirmed; }

private:
    /// Moves the bytes over a data connection. False when that broke, or when it gives up and puts the reason
    /// in FDataError. May throw.
    using TDataMover = std::function<bool(TSocket&, TProgress&)>;

    // The control connection, in FtpClient.cpp.
    /// The reply's code; 0 when there is none. Where the reply repeats `secret`, that is blanked out.
    int Command(std::string_view command, std::string_view secret = {});
    int ReadReply(std::string_view secret = {});
    std::string NoReplyText(TNoReply why) const;
    void Report(TFtpReport kind = TFtpReport::Status) const { FTarget.report(kind); }
    void Report(std::string text, TFtpReport kind = TFtpReport::Status);

    // The data connections, in FtpTransfers.cpp.
    /// Each gives its socket (listening, or connected), or null.
    std::unique_ptr<TSocket> FtpPort();
    std::unique_ptr<TSocket> FtpPasv();
    std::unique_ptr<TSocket> OpenDataSocket(bool passive) { return passive ? FtpPasv() : FtpPort(); }
    std::unique_ptr<TSocket> AcceptServer(TSocket& listener, TTimeout timeout);
    /// Why the bytes stopped coming, when the mover did not say. `timeout` is the one that the mover keeps.
    std::string WhyDataStopped(TTimeout timeout) const;
    /// `timeout` limits the wait for the server to connect, and the mover's waits.
    std::optional<TByteCount> Transfer(std::unique_ptr<TSocket> socket, bool passive,
                                       std::string_view command, const TDataMover& move, TTimeout timeout);
    std::optional<TByteCount> TransferFile(std::string_view command, TFtpMode mode, const TDataMover& move);
    bool ReadListing(std::unique_ptr<TSocket> socket, bool passive, std::string_view command,
                     TStrings& items);

    TSockets& FSockets;
    TTimeout FTimeout;
    TTimeout FReplyTime;
    TTimeout FDataTime;
    TFtpStatusTarget FTarget;
    std::unique_ptr<TSocket> FControl;
    std::optional<TLineReader> FReplyLines;
    int FReplyCode = 0;
    std::string FStatusText;
    std::string FDataError; ///< why the transfer that runs has failed, in the mover's words
    bool FAllMoved = false; ///< set by the mover once the last byte has gone or come
    TByteCount FMoved = 0;  ///< by the last transfer
    bool FUnconfirmed = false;
    bool FBinary = false;
    bool FAbortedByUser = false;
    size_t FLinesLeftOut = 0;
};
