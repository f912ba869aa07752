// Loads the sockets module on demand, so that the program starts and runs without it.
#pragma once

#include "platform/sockets/Sockets.h"

inline constexpr std::string_view SocketsModuleName = "libvornikax-sockets.so";

/// True when the module can be loaded.
bool WinsockAvailable();

/// The module, loaded and started for one job: an FTP connection, or a fetch.
class TWinsock {
public:
    /// Throws std::runtime_error, worded for the user.
    explicit TWinsock(std::string_view moduleName = SocketsModuleName);

    TSockets& Sockets() const { return *FSockets; }

private:
    std::shared_ptr<void> FModule;
    std::unique_ptr<TSockets> FSockets;
};
