// Every manager registers its own reset when its instance is created: one call drops them all,
// the latest created first, and a manager added later needs no line in the tests' reset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TemplateSingleton.h"
#include "engine/base/SingletonResets.h"
#include "tests/support/GameSingletons.h"

namespace {

std::vector<std::string>& Dropped() {
    static std::vector<std::string> dropped;
    return dropped;
}

class FirstProbe : public TemplateSingleton<FirstProbe> {
public:
    ~FirstProbe() override { Dropped().push_back("first"); }
};

// Built on the first probe, as MainManager is built on the FileManager.
class SecondProbe : public TemplateSingleton<SecondProbe> {
public:
    SecondProbe() { FirstProbe::GetInstance(); }
    ~SecondProbe() override { Dropped().push_back("second"); }
};

TEST(SingletonResetsTest, OneCallDropsEveryManagerTheLatestCreatedFirst) {
    Dropped().clear();
    SecondProbe::GetInstance();
    ASSERT_TRUE(FirstProbe::HasInstance());
    test_support::ResetGameSingletons();
    EXPECT_FALSE(FirstProbe::HasInstance());
    EXPECT_FALSE(SecondProbe::HasInstance());
    EXPECT_EQ(Dropped(), (std::vector<std::string>{"second", "first"}));
}

TEST(SingletonResetsTest, AManagerResetByHandIsNotResetAgain) {
    Dropped().clear();
    FirstProbe::GetInstance();
    FirstProbe::ResetInstance();
    engine::singleton_resets::ResetAll();
    EXPECT_EQ(Dropped(), std::vector<std::string>{"first"});
}

}  // namespace
