// Conversations with a named service. There is one service: the browser's, answered here on behalf of the
// desktop's default browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class TDdeError { None, NoConversation, NotProcessed };

/// One client, from its first request to its last.
class TDdeClient {
public:
    /// Hears of each failure. Its answer is data for the service, or 0 for none.
    using TCallback = std::uintptr_t (*)(TDdeError error);

    explicit TDdeClient(TCallback callback) : FCallback(callback) {}

    /// Opens a conversation, asks for an item, and closes it again. Gives nothing when that has failed.
    std::optional<std::uint32_t> Request(std::string_view service, std::string_view topic,
                                         std::string_view item);

    /// Of the last request.
    TDdeError LastError() const { return FLastError; }

private:
    TCallback FCallback;
    TDdeError FLastError = TDdeError::None;
};
