// The remembered window placement: the one-line format, what is refused, and a round trip
// through the data folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/WindowPlacementFile.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace tandrelle {
namespace {

TEST(WindowPlacementFileTest, ParsesFourWholeNumbersOfASensibleSize) {
    struct Case {
        const char* text;
        std::optional<engine::WindowPlacement> expected;
    };
    // The line may end with or without a newline, and a fifth number is refused as firmly as a
    // missing one. The last two rows probe the size limits from outside, with a width of 99 and a
    // height of 20001.
    const Case cases[] = {
        {"10 20 405 720\n", engine::WindowPlacement{10, 20, 405, 720}},
        {"-300 -5 1080 1920", engine::WindowPlacement{-300, -5, 1080, 1920}},  // a display left of the main one
        {"", std::nullopt},
        {"10 20 405", std::nullopt},
        {"10 20 405 720 9", std::nullopt},
        {"10 20 wide 720", std::nullopt},
        {"10 20 99 720", std::nullopt},
        {"10 20 405 20001", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseWindowPlacement(c.text), c.expected) << '"' << c.text << '"';
}

TEST(WindowPlacementFileTest, SavedPlacementLoadsBackFromTheDataFolder) {
    engine::Log::setEcho(false);
    // The process id keeps test runs that share the temporary directory apart.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("placement-" + std::to_string(::getpid()));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The FileUtils instance is shared by the whole process, so its old path is kept and put back
    // at the end.
    std::string previous = files->getWritablePath();
    files->setWritablePath(folder.string());
    EXPECT_EQ(loadWindowPlacement(), std::nullopt);  // first run

    engine::WindowPlacement placement{40, 60, 540, 960};
    saveWindowPlacement(placement);
    EXPECT_EQ(loadWindowPlacement(), placement);

    // The path is restored before the folder goes, and the checks above are EXPECTs so that a
    // failure still reaches this clean-up.
    files->setWritablePath(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tandrelle
