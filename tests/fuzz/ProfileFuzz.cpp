// The input is a profile file, a section, a key and a value, separated by NULs. However damaged the file, the
// value must read back once it has been written into it.
#include "platform/base/Profile.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto takeLast = [&input] {
        const size_t separator = input.rfind('\0');
        const std::string_view field = input.substr(separator + 1);
        input = input.substr(0, separator == std::string_view::npos ? 0 : separator);
        return field;
    };
    const std::string_view value = takeLast();
    const std::string_view key = takeLast();
    const std::string_view section = takeLast();

    const TPath path = std::filesystem::temp_directory_path() / ("profile-fuzz-" + std::to_string(getpid()));
    WriteWholeFile(path, input);
    TProfile profile(path);
    profile.ReadInteger(section, key, 0);
    if (size % 2 == 0)
        profile.EraseSection(section);
    profile.WriteString(section, key, value);
    profile.Save();

    const TProfile saved(path);
    std::filesystem::remove(path);
    if (saved.ReadString(section, key, "missing") != value ||
        saved.ReadSectionValues(section) != profile.ReadSectionValues(section))
        std::abort();
    return 0;
}
