// Any bytes at all must end with an answer from 0 to 9, and with balanced tags when that is 0.
#include "platform/base/FileWriter.h"
#include "rtfconv/Kaplen.h"
#include "tests/rtfconv/TagBalance.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string folder = std::filesystem::temp_directory_path() / "rtf-fuzz-XXXXXX";
    if (!mkdtemp(folder.data()))
        std::abort();
    const std::string input = folder + "/in.rtf";
    const std::string output = folder + "/out.htm";

    WriteWholeFile(input, {reinterpret_cast<const char*>(data), size});
    const int answer = RTFCONVERT(input.c_str(), output.c_str());
    const bool sound = answer == 0 ? TagFault(ReadWholeFile(output)).empty() : answer >= 1 && answer <= 9;

    std::filesystem::remove_all(folder);
    if (!sound)
        std::abort();
    return 0;
}
