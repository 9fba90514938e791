// The table of host message kinds is the wire protocol the phone's host speaks: each kind keeps
// its letter and its length, no letter serves two kinds, and a message's kind is its first byte.

#include <gtest/gtest.h>

#include <set>

#include "bridge/HostMessage.h"

namespace {

// Compares kHostMessageKinds entry by entry with a hand-written copy in the same order, so that a
// changed letter, length or position fails here under its index or letter.
TEST(HostMessageKindTest, EveryKindKeepsItsLetterAndLengthOnTheWire) {
    const struct {
        HostMessageKind kind;
        char letter;
        size_t length;
    } wire[] = {{HostMessageKind::OpponentFound, 'a', 1},   {HostMessageKind::MapRequest, 'b', 1},
                {HostMessageKind::MatchStart, 'c', 3},      {HostMessageKind::OpponentStatus, 'e', 5},
                {HostMessageKind::OpponentRematch, 'i', 1}, {HostMessageKind::OpponentBack, 'j', 1},
                {HostMessageKind::Invite, 'n', 1},          {HostMessageKind::SignInChanged, 'p', 2},
                {HostMessageKind::RecordReloaded, 'r', 1},  {HostMessageKind::SaveRequest, 's', 1},
                {HostMessageKind::ConnectionLost, 't', 1},  {HostMessageKind::OpponentLeft, 'u', 1},
                {HostMessageKind::Verdict, 'v', 9},         {HostMessageKind::RubyGrant, 'w', 5},       {HostMessageKind::RewardAdLoaded, 'x', 1},
                {HostMessageKind::RewardAdWatched, 'y', 1}};
    // The loop reads both arrays with one index, so unequal sizes must end the test before it runs
    // past the shorter one.
    ASSERT_EQ(std::size(wire), std::size(kHostMessageKinds));
    std::set<char> letters;
    for (size_t i = 0; i < std::size(wire); ++i) {
        const HostMessageKindFacts& facts = kHostMessageKinds[i];
        EXPECT_EQ(facts.kind, wire[i].kind) << i;
        EXPECT_EQ(static_cast<char>(facts.kind), wire[i].letter) << i;
        EXPECT_EQ(HostMessage::MinimumLength(wire[i].letter), wire[i].length) << wire[i].letter;
        // insert() reports false in second when the letter is already in the set, which is how two
        // kinds sharing a letter would show.
        EXPECT_TRUE(letters.insert(wire[i].letter).second) << wire[i].letter;
        EXPECT_NE(std::string(facts.meaning), "") << wire[i].letter;
        EXPECT_NE(std::string(facts.reactors), "") << wire[i].letter;
        EXPECT_EQ(HostMessage::KindOf(HostMessage::Make(wire[i].kind).data()), wire[i].kind);
    }
    // An unknown letter counts as one byte long, the kind byte itself, so such a message is not
    // too short.
    EXPECT_EQ(HostMessage::MinimumLength('Q'), 1u) << "a kind the table does not know";
    // 258 is 0x00000102, so the bytes after the letter are 0, 0, 1, 2 with the highest first; the
    // opposite order would give 2, 1, 0, 0.
    EXPECT_EQ(HostMessage::MakeInt32(HostMessageKind::RubyGrant, 258),
              (std::vector<signed char>{'w', 0, 0, 1, 2}));
}

}  // namespace
