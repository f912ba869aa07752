// Conversations with a named service. There is one service: the browser's, answered here on behalf of the
// desktop's default browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TDdeConversation {
public:
    /// Nothing when nobody serves the topic.
    static std::optional<TDdeConversation> Connect(std::string_view service, std::string_view topic);

    /// The service's answer to an item; nothing when it failed.
    std::optional<std::uint32_t> Request(std::string_view item) const { return FServer(item); }

private:
    using TServer = std::optional<std::uint32_t> (*)(std::string_view item);

    explicit TDdeConversation(TServer server) : FServer(server) {}

    TServer FServer;
};
