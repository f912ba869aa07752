#include "platform/sockets/Winsock.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TModule = std::shared_ptr<void>;

void UnloadWinsock(void* module)
{
    dlclose(module);
}

/// Where the program's own libraries are looked for, its run path included.
///
/// dlopen would search these itself, but it goes by the run path of its caller, and under AddressSanitizer
/// the caller is the sanitizer's library.
std::vector<std::string> LibraryFolders()
{
    const TModule program(dlopen(nullptr, RTLD_LAZY), dlclose);
    Dl_serinfo size{};
    if (dlinfo(program.get(), RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    // The list and its texts follow the first element, in the same block.
    std::vector<Dl_serinfo> block(size.dls_size / sizeof size + 1, size);
    if (dlinfo(program.get(), RTLD_DI_SERINFO, block.data()) != 0)
        return {};

    std::vector<std::string> folders;
    const Dl_serpath* paths = block.front().dls_serpath;
    for (unsigned i = 0; i < size.dls_cnt; ++i) {
        // Never the current directory, which is where fetched files go.
        if (paths[i].dls_name[0] == '/')
            folders.emplace_back(paths[i].dls_name);
    }
    return folders;
}

TModule LoadWinsock(std::string_view name)
{
    for (const std::string& folder : LibraryFolders()) {
        // The code stays mapped after the last use, because QtNetwork leaves threads and handlers behind.
        if (void* module = dlopen((folder + "/").append(name).c_str(), RTLD_NOW | RTLD_NODELETE))
            return {module, UnloadWinsock};
    }
    return nullptr;
}

std::unique_ptr<TSockets> StartWinsock(const TModule& module)
{
    const auto start = reinterpret_cast<decltype(&StartSockets)>(dlsym(module.get(), "StartSockets"));
    return std::unique_ptr<TSockets>(start ? start(SocketsVersion) : nullptr);
}

} // namespace

bool WinsockAvailable()
{
    return LoadWinsock(SocketsModuleName) != nullptr;
}

TWinsock::TWinsock(std::string_view moduleName) : FModule(LoadWinsock(moduleName))
{
    if (!FModule)
        throw std::runtime_error("WINSOCK.DLL not found.  File Transfer not available.");
    FSockets = StartWinsock(FModule);
    if (!FSockets)
        throw std::runtime_error("Error Starting Winsock Services.");
}
