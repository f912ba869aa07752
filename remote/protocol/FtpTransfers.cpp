// The data connections, and the three operations that use one.

#include "remote/protocol/FtpClient.h"

#include "remote/protocol/Listing.h"
#include "remote/protocol/TransferTypes.h"

#include <algorithm>
#include <exception>

namespace {

/// What a listing may take of memory. A hundred thousand entries take about 10 MB.
constexpr size_t LargestListing = 64 * 1024 * 1024;

/// In the user's words.
std::string WhatFailed(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TFileError& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return "Not enough memory.";
    } catch (...) {
        return "The transfer failed.";
    }
}

/// Not "silent": a server that does not connect may have said all that it had to.
std::string NeverConnected(std::string_view what, TTimeout timeout)
{
    return "The server never " + std::string(what) + " the data connection; the program waited " +
           DurationText(timeout) + ".";
}

std::string PortCommand(TEndpoint endpoint)
{
    std::string command = "PORT ";
    for (const int shift : {24, 16, 8, 0})
        command += std::to_string(endpoint.address >> shift & 0xFF) + ',';
    return command + std::to_string(endpoint.port / 256) + ',' + std::to_string(endpoint.port % 256);
}

/// Sends the file, and waits until the server has it all. Sets `allSent` once the last byte has gone.
bool FtpSendData(TSocket& socket, TFileReader& file, TProgress& progress, TTimeout timeout, bool& allSent)
{
    for (std::string_view block = file.Read(); !block.empty(); block = file.Read()) {
        if (!socket.Send(block, timeout))
            return false;
        progress.Add(block.size());
    }
    allSent = true;
    // On a slow link much of the file is still on its way, for far longer than a reply may take. But the
    // system holds back little more than the link carries in a round trip or two, so the server's close
    // keeps the time-out of the data.
    if (!socket.CloseSendingSide())
        return false;
    while (const std::optional<std::string_view> block = socket.Receive(timeout)) {
        if (block->empty())
            return true;
    }
    return false;
}

} // namespace

std::optional<TByteCount> TFtpClient::FtpGetFile(std::string_view remoteName, const TPath& localPath,
                                                 TFtpMode mode)
{
    FBinary = mode.binary || FetchesInBinary(remoteName);
    try {
        TFileWriter file(localPath);
        const auto size = TransferFile("RETR " + std::string(remoteName), {FBinary, mode.passive},
                                       [&](TSocket& data, TProgress& progress) {
                                           FAllMoved = ReceiveFile(data, file, progress, FDataTime);
                                           return FAllMoved;
                                       });
        if (size)
            file.Commit();
        else if (FUnconfirmed)
            FStatusText = std::to_string(FMoved) +
                          " bytes arrived, but the server did not confirm them, so " + localPath.string() +
                          " is left as it was. " + FStatusText;
        return size;
    } catch (const TFileError& error) {
        FStatusText = error.what();
        return std::nullopt;
    }
}

std::optional<TByteCount> TFtpClient::FtpPutFile(const TPath& localPath, std::string_view remoteName,
                                                 TFtpMode mode)
{
    FBinary = mode.binary || SendsInBinary(localPath);
    try {
        TFileReader file(localPath); // before STOR, which empties the remote file
        const auto size = TransferFile("STOR " + std::string(remoteName), {FBinary, mode.passive},
                                       [&](TSocket& data, TProgress& progress) {
                                           return FtpSendData(data, file, progress, FDataTime, FAllMoved);
                                       });
        if (!size && FUnconfirmed)
            FStatusText = "All " + std::to_string(FMoved) +
                          " bytes were sent, but the server did not confirm them. " + FStatusText;
        return size;
    } catch (const TFileError& error) {
        FStatusText = error.what();
        return std::nullopt;
    }
}

bool TFtpClient::FtpList(std::string_view directory, TStrings& items, bool passive)
{
    items.clear();
    FLinesLeftOut = 0;
    std::unique_ptr<TSocket> socket = OpenDataSocket(passive);
    if (!socket || (!directory.empty() && Command("CWD " + std::string(directory)) == 0))
        return false;
    Command("PWD");
    if (IsAborted())
        return false;
    Report(QuotedText(FStatusText), TFtpReport::Directory);
    Command("TYPE A");

    bool listed = ReadListing(std::move(socket), passive, "NLST -lL", items);
    // Many servers refuse the options, or ignore them and send bare names, which do not tell what is a
    // directory.
    const bool bareNames = listed && !items.empty() && std::ranges::none_of(items, IsLongListingLine);
    if (bareNames || (!listed && FReplyCode / 100 == 5 && FDataError.empty())) {
        items.clear();
        socket = OpenDataSocket(passive);
        if (!socket)
            return false;
        listed = ReadListing(std::move(socket), passive, "LIST", items);
    }
    if (!listed && !IsAborted() && (FReplyCode / 100 != 2 || !FDataError.empty()))
        FTarget.showError(FStatusText);
    return listed;
}

std::unique_ptr<TSocket> TFtpClient::FtpPort()
{
    std::unique_ptr<TSocket> listener = FControl ? FSockets.Listen(FControl->Local().address) : nullptr;
    if (!listener)
        return nullptr;
    const std::string command = PortCommand(listener->Local());
    Report(command);
    // A server that has refused the port may still take STOR, and empty the file.
    const bool accepted = Command(command) / 100 == 2;
    Report();
    return accepted ? std::move(listener) : nullptr;
}

std::unique_ptr<TSocket> TFtpClient::FtpPasv()
{
    const std::optional<std::uint16_t> port =
        Command("PASV") == 227 ? PassivePort(FStatusText) : std::nullopt;
    // The address in the reply is not used: behind a router it is wrong, and it could name any machine.
    std::unique_ptr<TSocket> socket =
        port ? FSockets.Connect({FControl->Peer().address, *port}, FDataTime) : nullptr;
    if (port && !socket && FSockets.State() == TSocketsState::TimedOut)
        FStatusText = NeverConnected("took", FDataTime);
    if (socket || IsAborted())
        return socket;
    if (port)
        FTarget.showError("Cannot connect data socket");
    FStatusText = "Cannot connect data socket.";
    return nullptr;
}

std::unique_ptr<TSocket> TFtpClient::AcceptServer(TSocket& listener, TTimeout timeout)
{
    while (std::unique_ptr<TSocket> caller = listener.Accept(timeout)) {
        if (caller->Peer().address == FControl->Peer().address)
            return caller;
        CloseSocketHard(caller);
    }
    return nullptr;
}

std::optional<TByteCount> TFtpClient::Transfer(std::unique_ptr<TSocket> socket, bool passive,
                                               std::string_view command, const TDataMover& move,
                                               TTimeout timeout)
{
    FDataError.clear();
    FAllMoved = FUnconfirmed = false;
    FMoved = 0;
    if (const int code = Command(command); code != 150 && code != 125) {
        CloseSocketHard(socket);
        return std::nullopt;
    }
    Report();
    if (!passive) {
        socket = AcceptServer(*socket, timeout);
        if (!socket && FSockets.State() == TSocketsState::TimedOut)
            FDataError = NeverConnected("opened", timeout);
    }

    TProgress progress([this](TByteCount total) { Report(std::to_string(total) + " bytes"); });
    // When all went and only the server's word is missing, the user is told so: the file may be whole.
    const auto unconfirmed = [&](int code) {
        FMoved = progress.Total();
        FUnconfirmed = FAllMoved && code == 0 && FDataError.empty() && !FAbortedByUser;
    };
    // The reset keeps the server from taking part of a file for the whole. Its last reply is read in any
    // case, or it would be taken for the answer to the next command; only when that fails is the
    // connection given up. A server that saw nothing amiss says so, which is not why the transfer failed.
    const auto breakOff = [&] {
        CloseSocketHard(socket);
        const int code = ReadReply();
        if (!FDataError.empty() || code / 100 == 2 || code == 0) {
            FStatusText = FDataError.empty() ? WhyDataStopped(timeout) : FDataError;
            unconfirmed(code);
        }
    };
    try {
        if (!socket || !move(*socket, progress)) {
            breakOff();
            return std::nullopt;
        }
    } catch (...) {
        FDataError = WhatFailed(std::current_exception());
        breakOff();
        throw;
    }
    progress.Flush();
    socket.reset();
    const int code = ReadReply();
    if (code == 226 || code == 250)
        return progress.Total();
    unconfirmed(code);
    return std::nullopt;
}

std::string TFtpClient::WhyDataStopped(TTimeout timeout) const
{
    if (FAbortedByUser)
        return "Connection Aborted.";
    if (FSockets.State() == TSocketsState::TimedOut)
        return SilenceText(timeout);
    return "The data connection broke off.";
}

std::optional<TByteCount> TFtpClient::TransferFile(std::string_view command, TFtpMode mode,
                                                   const TDataMover& move)
{
    if (Command(mode.binary ? "TYPE I" : "TYPE A") != 200)
        return std::nullopt;
    std::unique_ptr<TSocket> socket = OpenDataSocket(mode.passive);
    return socket ? Transfer(std::move(socket), mode.passive, command, move, FDataTime) : std::nullopt;
}

bool TFtpClient::ReadListing(std::unique_ptr<TSocket> socket, bool passive, std::string_view command,
                             TStrings& items)
{
    const auto readLines = [&](TSocket& data, TProgress& progress) {
        // One line that no name could fill is no reason to show none of the others.
        TLineReader lines(data, FTimeout, TLongLines::Skip);
        size_t held = 0;
        while (std::optional<std::string> line = lines.FtpReadLine()) {
            progress.Add(line->size());
            // An empty line costs memory too, so an endless run of them is stopped as well.
            held += line->size() + sizeof(std::string);
            if (held > LargestListing) {
                FDataError = "The listing is longer than 64 MB, so it was given up.";
                return false;
            }
            items.push_back(std::move(*line));
        }
        FLinesLeftOut = lines.LinesLeftOut();
        return !lines.Failed();
    };
    return Transfer(std::move(socket), passive, command, readLines, FTimeout).has_value();
}
