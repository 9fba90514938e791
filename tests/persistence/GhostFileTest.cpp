/*
 * Checks how ghost lists, plain lists of integers kept in one JSON file for each map number, are
 * written and read back. The tests go through FileManager and look at the raw file text, so they
 * fix the stored format too.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"

namespace {

class GhostFileTest : public game_testing::GameTestFixture {
protected:
    FileManager& files() { return *FileManager::GetInstance(); }
};

TEST_F(GhostFileTest, WritesCompactJsonAndReadsItBack) {
    ASSERT_TRUE(files().WriteGhostFile(3, {3, -1, 40}));
    EXPECT_EQ(ReadData("mapData_G3.txt"), "{\"ghostList\":[3,-1,40]}");
    EXPECT_EQ(files().ReadGhostFile(3), (std::vector<int>{3, -1, 40}));
}

TEST_F(GhostFileTest, EachMapNumberHasItsOwnFile) {
    files().WriteGhostFile(51, {1});
    files().WriteGhostFile(52, {});
    EXPECT_EQ(files().ReadGhostFile(51), (std::vector<int>{1}));
    // An empty list still gets a file of its own, holding an empty array.
    EXPECT_EQ(ReadData("mapData_G52.txt"), "{\"ghostList\":[]}");
    EXPECT_TRUE(files().ReadGhostFile(52).empty());
}

TEST_F(GhostFileTest, AWriteReplacesTheWholeFile) {
    files().WriteGhostFile(4, {9, 9, 9, 9, 9, 9});
    files().WriteGhostFile(4, {1});
    EXPECT_EQ(ReadData("mapData_G4.txt"), "{\"ghostList\":[1]}");
}

TEST_F(GhostFileTest, MissingOrDamagedFilesReadAsEmpty) {
    EXPECT_TRUE(files().ReadGhostFile(7).empty());
    // In turn: no text, a list cut short, the member absent, the member not a list.
    for (const char* content : {"", "{\"ghostList\":[1,2", "{\"other\":[1]}", "{\"ghostList\":5}"}) {
        WriteData("mapData_G7.txt", content);
        EXPECT_TRUE(files().ReadGhostFile(7).empty()) << content;
    }
}

TEST_F(GhostFileTest, OnlyTheFirst65535BytesAreRead) {
    // Valid JSON padded to the limit, then bytes that would spoil the document if they were read.
    std::string content = "{\"ghostList\":[8]}";
    // The JSON takes 17 bytes, so 65518 spaces follow it.
    content.resize(65535, ' ');
    WriteData("mapData_G8.txt", content + "garbage");
    EXPECT_EQ(files().ReadGhostFile(8), (std::vector<int>{8}));
}

}  // namespace
