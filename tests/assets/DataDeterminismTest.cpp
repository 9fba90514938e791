// Generating the data twice gives the same files, byte for byte.

#include <filesystem>
#include <map>

#include "tests/assets/DataTestSupport.h"

namespace assetgen::testing {
namespace {

// Maps each regular file to its bytes. The keys are paths relative to the folder, so that two runs
// in different folders can be compared; directories themselves are not recorded.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] =
                test_support::ReadWholeFile(entry.path().string());
    return files;
}

TEST(DataDeterminismTest, SecondRunWritesTheSameBytes) {
    test_support::TempFolder first, second;
    ASSERT_TRUE(writeAllData(first.path()));
    ASSERT_TRUE(writeAllData(second.path()));
    const auto once = filesUnder(first.path());
    const auto again = filesUnder(second.path());
    // With equal counts, finding each name of the first run in the second proves that both wrote
    // the same set of files.
    ASSERT_EQ(once.size(), again.size());
    // Keeps two nearly empty runs from passing as equal.
    EXPECT_GT(once.size(), 4000u);
    for (const auto& [name, bytes] : once) {
        const auto match = again.find(name);
        ASSERT_NE(match, again.end()) << name;
        // Compared inside EXPECT_TRUE so that a failure prints the name and not two whole files.
        EXPECT_TRUE(match->second == bytes) << name << " differs";
    }
}

}  // namespace
}  // namespace assetgen::testing
