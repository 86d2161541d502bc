// What a station makes of the bytes of set-up files and of other stations' records.

#include <gmock/gmock.h>

#include "common/link/remote_record.h"
#include "common/link/setup_files.h"

namespace tarrowyn::link {
namespace {

using namespace std::string_literals;

// Files are written with a bare line feed but read with a carriage return before it as well. An
// octal escape takes at most three digits, so \00238400 is the byte 2 followed by the text 38400.
TEST(SetupFileTest, SoundFilesHaveTheseBytes) {
    const NetworkSetup network{2, 4, "/srv/table/"};
    EXPECT_EQ(EncodeSetup(network), BytesOf("\2\2\4/srv/table/\n"));
    EXPECT_EQ(DecodeNetworkSetup(BytesOf("\2\2\4/srv/table/\r\n")), network);

    const ModemSetup caller{LinkMode::Caller, 2, 38400, "9~5550100"};
    EXPECT_EQ(EncodeSetup(caller), BytesOf("\3\00238400\n9~5550100\n"));
    EXPECT_EQ(DecodeModemSetup(BytesOf("\3\00238400\r\n9~5550100\r\n")), caller);
    // An answerer needs no number to dial, so its second line may be missing.
    EXPECT_EQ(DecodeModemSetup(BytesOf("\4\0012400\n")), (ModemSetup{LinkMode::Answerer, 1, 2400}));
}

TEST(SetupFileTest, ABadModeStationCountOrTextMeansNoLink) {
    // The s suffix keeps the zero bytes, where a plain literal would be cut at the first. The
    // texts refused are a missing path, one without its closing slash, one with a space and one of
    // 64 characters.
    for (const std::string& file :
         {""s, "\3\1\2/a/"s, "\1\1\2/a/"s, "\2\0\2/a/"s, "\2\2\2/a/"s, "\1\0\1/a/"s, "\1\0\5/a/"s,
          "\1\0\2"s, "\1\0\2/a"s, "\1\0\2/a b/"s, "\1\0\2"s + std::string(64, '/')}) {
        EXPECT_EQ(DecodeNetworkSetup(BytesOf(file)), std::nullopt) << file;
    }
    for (const std::string& file :
         {""s, "\1\0012400\n"s, "\4\001115200\n"s, "\3\0012400\n123456789012345\n"s}) {
        EXPECT_EQ(DecodeModemSetup(BytesOf(file)), std::nullopt) << file;
    }
}

TEST(RemoteRecordTest, ACardSeatCountOrIndexOutOfRangeIsRefused) {
    const PlayerStuff sound{.nrcards = 2, .cards = {1, 52, 55, 59}};
    // The unchanged record has to pass first, or the refusals below would prove nothing about the
    // one field each forgery changes.
    ASSERT_TRUE(DecodeRemoteRecord(EncodePlayer(sound), 1, 1));
    const std::vector<void (*)(PlayerStuff&)> forgeries{
        [](PlayerStuff& r) { r.cards[1] = 53; },
        [](PlayerStuff& r) { r.cards[0] = 0; },
        [](PlayerStuff& r) { r.cards[9] = -3; },
        [](PlayerStuff& r) { r.nrcards = 33; },
        [](PlayerStuff& r) { r.nrcards = -1; },
        [](PlayerStuff& r) { r.control = 4; },
        [](PlayerStuff& r) { r.chair = 4; },
        [](PlayerStuff& r) { r.wager = -5; },
        [](PlayerStuff& r) { r.nrBettingAreas = 11; },
        [](PlayerStuff& r) { r.chips[5].chipAmount = 31; },
        [](PlayerStuff& r) { r.chips[5].denom[0] = 200; }};
    for (const auto& forge : forgeries) {
        PlayerStuff record = sound;
        forge(record);
        EXPECT_FALSE(DecodeRemoteRecord(EncodePlayer(record), 1, 1)) << &forge - forgeries.data();
    }
}

}  // namespace
}  // namespace tarrowyn::link
