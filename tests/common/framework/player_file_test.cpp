/*
 * Checks the scrambled player record and the text of the current game against bytes laid out by
 * hand. For the record, Put sets fields at fixed offsets, Stored scrambles the result, and the
 * test loads it, compares the fields and saves it again. The other tests feed in damaged or
 * unusual input and check what is confined, ignored or refused.
 */
#include "common/framework/player_file.h"

#include <gtest/gtest.h>

#include "common/framework/current_game.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {
namespace {

// The stored form, worked out without the code under test.
Bytes Stored(const Bytes& plain) {
    const std::string key = TARROWYN_SCRAMBLING_KEY;
    Bytes stored(plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        // The bytes are reversed, and each is combined with two characters of the key, which must
        // have at least ten. Byte 7 uses characters 2 and 7 and lands eighth from the end.
        stored[plain.size() - 1 - k] = plain[k] ^ key[k % 5] ^ key[5 + k % 5];
    }
    return stored;
}

// Overwrites in place, so the record must already reach past offset plus length.
void Put(Bytes& record, std::size_t offset, const Bytes& bytes) {
    std::ranges::copy(bytes, record.begin() + static_cast<std::ptrdiff_t>(offset));
}

TEST(PlayerFile, EveryFieldLiesAtItsOffsetAndSurvivesLoadAndSave) {
    Bytes plain(1217);
    Put(plain, 2, BytesOf("Ann"));
    Put(plain, 22, {0xFF, 0xFF});
    // Numbers are stored low byte first, so this reads as 0x12345678.
    Put(plain, 28, {0x78, 0x56, 0x34, 0x12});
    Put(plain, 44 + 2 * 31, {52});
    Put(plain, 116, {75});
    Put(plain, 128, {25});
    // Bet stacks take 48 bytes each, so number 14 starts at 802. The wager at 44 has its third
    // byte set, which makes 65536.
    Put(plain, 130 + 48 * 14 + 12, {1, 0, 4});
    Put(plain, 130 + 48 * 14 + 44, {0, 0, 1});
    Put(plain, 864 + 4 * 27, {0xFE, 0xFF, 0xFF, 0xFF});
    Put(plain, 1161, BytesOf("Annabel"));
    Put(plain, 1177, BytesOf("Lee"));
    Put(plain, 1193, {2, 9, 0, 0, 0, 8, 0, 0, 0});
    Put(plain, 1216, {19});
    // No check below reads these bytes, but the saved file must still contain them.
    for (const int unread : {0, 16, 26, 40, 110, 118, 120, 122, 126, 862})
        Put(plain, unread, {7, 1});
    Put(plain, 988, Bytes(1161 - 988, 'x'));

    const TemporaryHome home;
    home.Write("ann.slt", Stored(plain));
    const PlayerStuff record = ReadPlayerFile(PlayerFilePath("Ann", Tournament::Slots)).value();
    EXPECT_EQ(record.pname + record.fname + record.lname, "AnnAnnabelLee");
    EXPECT_EQ(record.chair, kNoChair);
    EXPECT_EQ(record.bank, 0x12345678);
    EXPECT_EQ(record.cards[31], 52);
    EXPECT_EQ(record.vigorish, 75);
    EXPECT_EQ(record.insurance, 25);
    EXPECT_EQ(record.chips[14], (CHIP{.chipAmount = 1, .denom = {4}, .wager = 65536}));
    EXPECT_EQ(record.gameEarnings[27], -2);
    EXPECT_EQ(record.tournament, Tournament::Slots);
    EXPECT_EQ(record.highestBank, 9);
    EXPECT_EQ(record.startBank, 8);
    EXPECT_EQ(record.tourGames[14], 19);

    ASSERT_TRUE(WritePlayerFile(FinalFilePath("Ann", Tournament::Slots), record));
    // Comparing the entire file also covers the bytes that have no field in the checks above.
    EXPECT_EQ(home.Read("Ann.SLF"), Stored(plain));
}

TEST(PlayerFile, GarbageLoadsWithItsTextsEndedAndItsIndexesInRange) {
    const TemporaryHome home;
    Bytes file = Stored(Bytes(1217, 0x7F));
    // Bytes beyond the 1217 of the record must not disturb loading.
    file.resize(5000);
    home.Write("Junk.DAT", file);
    PlayerStuff record = ReadPlayerFile(PlayerFilePath("Junk", Tournament::None)).value();
    // The field runs from 1161 to 1177, and its sixteenth byte is kept for the end of the text.
    EXPECT_EQ(record.fname, std::string(15, 0x7F));
    EXPECT_EQ(record.nrcards, kMaxCards);
    EXPECT_EQ(record.chips[kFirstBetStack].chipAmount, kMaxChipImages);
    EXPECT_TRUE(ConfineToRanges(record));
    EXPECT_EQ(home.Read("Junk.DAT"), file) << "loading wrote";
}

TEST(CurrentGameFile, HasItsLettersAndWords) {
    const CurrentGame game{{{{}, {1, "Ann"}, {16, "Zed"}, {}}}, Tournament::Blackjack};
    // A seat's letter is its number counted from @, so 1 is A and 16 is P. An empty seat has a
    // dash for a name.
    EXPECT_EQ(EncodeCurrentGame(game), BytesOf("@AP@\n-\nAnn\nZed\n-\nD"));

    // The odd name ../x belongs to an empty seat, so it is ignored and written back as a dash.
    const CurrentGame read =
        DecodeCurrentGame(BytesOf("@AP@\r\n../x\r\nAnn Zed y\r\nD\r\n")).value();
    EXPECT_EQ(EncodeCurrentGame(read), EncodeCurrentGame(game));
}

TEST(CurrentGameFile, RefusesWhatCouldBecomeAnotherPath) {
    // Q is one past the last seat letter. In the cases with bad names the first seat is taken, so
    // its name has to be valid.
    for (const char* text :
         {"", "A@@", "Q@@@ a b c d @", "A@@@ a b c d", "A@@@ a b c d E", "A@@@ ../a b c d @",
          "A@@@ a\\b b c d @", "A@@@ * b c d @", "A@@@ a.b b c d @", "A@@@ ninechars b c d @"}) {
        EXPECT_FALSE(DecodeCurrentGame(BytesOf(text))) << text;
    }
}

}  // namespace
}  // namespace tarrowyn::test
