// A short, repeatable run of one fuzz target: its seeds, and random changes to them.
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(Fuzz, FUZZ_NAME)
{
    // The set sorts the paths, since a directory is listed in no fixed order, so the random
    // changes meet the seeds in the same order.
    const std::set<TPath> seeds(std::filesystem::directory_iterator(FUZZ_SEEDS), {});
    ASSERT_FALSE(seeds.empty());
    std::mt19937 random(1);
    for (const TPath& seed : seeds) {
        std::string input = ReadWholeFile(seed);
        // All seeds share the 600 runs: 7 seeds get 85 each.
        for (size_t run = 0; run < 600 / seeds.size(); ++run) {
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
            // Changes pile up for 20 runs before the seed is read afresh; the remainders below
            // need a size above zero.
            if (run % 20 == 19 || input.empty())
                input = ReadWholeFile(seed);
            const size_t place = random() % input.size();
            const size_t removed = random() % 3;
            const std::string piece = input.substr(random() % input.size(), random() % 4);
            input.replace(place, removed, random() % 2 ? piece : std::string(1, static_cast<char>(random())));
        }
    }
}
