// The shipped computer players, judged by what the games will make of their bytes.

#include <gtest/gtest.h>

#include <set>

#include "common/framework/character.h"
#include "common/framework/player_file.h"
#include "common/framework/roster.h"
#include "platform/files.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn {
namespace {

constexpr std::size_t kRecordSize = sizeof(CharacterRecord);

// Gives each test the records of the character file, which lie one after another, so that the
// record of a kind starts at byte kind * kRecordSize.
class ShippedCharacters : public testing::Test {
protected:
    // Calls `check` with each character's record.
    void ForEach(void (*check)(const CharacterRecord& record)) const {
        for (std::size_t i = 0; i < kRoster.size(); ++i) {
            SCOPED_TRACE(kRoster[i].name);
            check(Record(kFirstCharacterKind + i));
        }
    }

    CharacterRecord Record(std::size_t kind) const {
        CharacterRecord record{};
        for (std::size_t i = 0; i < kRecordSize; ++i) record[i] = file_.at(kind * kRecordSize + i);
        return record;
    }

private:
    test::TemporaryHome home_;
    Bytes file_ = platform::ReadFile(charsfilename).value();
};

// In percent, for a byte that must exceed a draw of 0 to 99 plus `shift`.
int Chance(int byte, int shift = 0) {
    // A byte of 80 with a shift of -20 gives 100, a certainty; a byte of 15 with a shift of 20
    // gives -5, which becomes 0.
    return std::clamp(byte - shift, 0, 100);
}

TEST_F(ShippedCharacters, PersonsAreBlankAndNoTwoCharactersAreAlike) {
    for (int kind = 0; kind < kFirstCharacterKind; ++kind) {
        EXPECT_EQ(Record(kind), CharacterRecord{});
    }
    std::set<CharacterRecord> records;
    for (int kind = kFirstCharacterKind; kind <= kLastCharacterKind; ++kind) {
        records.insert(Record(kind));
    }
    // The set drops equal records, so a duplicate makes it smaller than the roster.
    EXPECT_EQ(records.size(), kRoster.size());
}

TEST_F(ShippedCharacters, EachHasAPlayerFileThatPassesTheNameCheck) {
    for (const RosterEntry& entry : kRoster) {
        const auto record = ReadPlayerFile(CharacterFilePath(entry.name));
        ASSERT_TRUE(record) << entry.name;
        EXPECT_TRUE(IsDosBaseName(entry.name)) << entry.name;
        EXPECT_EQ(record->pname, entry.name);
        EXPECT_EQ(record->fname, entry.name);
        EXPECT_GE(record->bank, 4000) << entry.name;
    }
}

TEST_F(ShippedCharacters, NoneEverFailsToBet) {
    ForEach([](const CharacterRecord& record) {
        // The ladders of blackjack, baccarat, poker's bets and raises, and craps.
        for (const auto& [first, shift] :
             {std::pair{34, 0}, {63, 0}, {131, -20}, {140, 0}, {149, 0}}) {
            // One of the nine steps must be certain, and if any is, the highest is. For the ladder
            // at 131 the shift adds 20, so a byte of 80 is enough.
            const int surest = std::ranges::max(std::span(record).subspan(first, 9));
            EXPECT_EQ(Chance(surest, shift), 100) << "ladder at " << first;
        }
        const int pass = Chance(record[158]);
        const int dontPass = Chance(record[159]);
        // Together the two demand that one bet is certain and the other impossible, so 100 and 0
        // pass but 100 and 30 do not.
        EXPECT_EQ(std::max(pass, dontPass), 100);
        EXPECT_EQ(std::min(pass, dontPass), 0);
    });
}

TEST_F(ShippedCharacters, PlayBlackjackSensibly) {
    ForEach([](const CharacterRecord& record) {
        for (int total = 2; total <= 21; ++total) {
            SCOPED_TRACE(total);
            // Both tables start at a total of 2: a total of 21 is byte 32 for doubling and byte 62
            // for hitting.
            const int doubles = Chance(record[13 + total - 2]);
            const int hits = Chance(record[43 + total - 2]);
            // Each line is a rule with its exception: up to 11 the player always hits, from 18 on
            // never, and doubles only on 8 to 11. From 12 to 17 hitting is left open.
            EXPECT_TRUE(total > 11 || hits == 100);
            EXPECT_TRUE(total < 18 || hits == 0);
            EXPECT_TRUE((total >= 8 && total <= 11) || doubles == 0);
        }
        EXPECT_EQ(Chance(record[0]), 100) << "splits aces";
        for (int rank = 10; rank <= 13; ++rank) {
            EXPECT_EQ(Chance(record[rank - 1]), 0) << "splits twenty";
        }
    });
}

TEST_F(ShippedCharacters, FoldNothingNowAndThenButNeverAGoodHand) {
    ForEach([](const CharacterRecord& record) {
        constexpr int kTwoPair = 3;
        constexpr int kRoyalFlush = 13;
        // The shift adds 80: a byte of 15 stays 95 times in 100, and from 20 on the hand is never
        // folded.
        const auto stays = [&](int grade) { return Chance(record[89 + grade], -80); };
        EXPECT_GE(stays(0), 40);
        EXPECT_LE(stays(0), 95);
        for (int grade = kTwoPair; grade <= kRoyalFlush; ++grade) EXPECT_EQ(stays(grade), 100);
        for (const auto& [first, shift] : {std::pair{75, 0}, {103, 20}, {117, 20}}) {
            // Strictly more, so two chances that are both clamped to 100 or both to 0 fail.
            EXPECT_GT(Chance(record[first + kTwoPair], shift), Chance(record[first], shift))
                << "bets and raises at " << first;
        }
    });
}

}  // namespace
}  // namespace tarrowyn
