/*
 * Plays one station of a network game against a scripted peer, with a shared directory as all that
 * lies between them. The peer's moves are queued steps, tried again while the station waits until
 * they return true, so they must be queued in the order of the exchange. A handshake is queued
 * first, then the message under test, and the body given to Play runs once the link has been made
 * or given up. Messages pass through the token file pdata, and farewells through the mailboxes
 * mdata and p1data, whose raw bytes are checked. The last tests leave the table aside and write
 * into a directory where a name leads to another file.
 */
#include <csignal>
#include <filesystem>

#include "common/display/screen.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/shoe.h"
#include "common/framework/table_layout.h"
#include "common/link/link.h"
#include "common/link/linked_deal.h"
#include "common/link/network/mailbox.h"
#include "common/link/network/token.h"
#include "common/link/setup_files.h"
#include "games/cardtable/table.h"
#include "platform/clock.h"
#include "platform/comms/shared_file.h"
#include "tests/common/link/station_fixture.h"
#include "tests/support/name_flipper.h"

namespace tarrowyn::test {
namespace {

using namespace link;
using namespace std::chrono_literals;
using platform::SharedFile;
using platform::SharedFolder;
using testing::ElementsAre;

// Right and bottom edges are left out. Tests recognize a message on the screen by drawing the same
// text themselves and comparing the pixels of the same area.
std::vector<Color> PixelsOf(RECT area) {
    std::vector<Color> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) pixels.push_back(getapixel({x, y}));
    }
    return pixels;
}

Token Short(int to, int value) {
    return {to, MessageType::Short, value};
}

Token Record(int to, const PlayerStuff& record) {
    return {to, MessageType::Record, 0, EncodePlayer(record)};
}

class NetworkTest : public StationTest {
protected:
    // A free token is there from the start; a test that needs it missing or damaged changes it
    // before Play.
    NetworkTest() { shared.Write("pdata", FreeTokenFile()); }

    // Always a table of two. Tests with three stations write NETWORK.DTA themselves.
    void BeStation(int station) {
        home.Write("NETWORK.DTA", EncodeSetup(NetworkSetup{station, 2, shared.Path() + '/'}));
    }

    // Both helpers take their result without a check, so pdata must hold a well-formed token
    // whenever they run.
    SharedFile TokenFile() const { return *OpenTokenFile(SharedFolder::Open(shared.Path())); }
    Token TokenNow() const { return *DecodeToken(*shared.Read("pdata")); }

    // Once the token is `turn`'s, and holds no message, puts this one in its place.
    void QueuePut(int turn, const Token& message) {
        // The message is captured by copy, since the step runs long after this call has returned.
        // The write comes last in the condition: it happens only when the token is ready, and its
        // success is what ends the step.
        Queue([=, this] {
            const Token token = TokenNow();
            return token.id == turn && token.type == MessageType::None &&
                   TokenFile().Write(EncodeToken(message));
        });
    }

    // Plays the receiver: a message for this station is kept in taken, and a default token written
    // over it lets the sender go on.
    void QueueTake(int station) {
        Queue([=, this] {
            const Token token = TokenNow();
            if (token.id != station || token.type == MessageType::None) return false;
            taken.push_back(token);
            return TokenFile().Write(EncodeToken({}));
        });
    }

    // The other station's part in a handshake.
    void QueueSlave() {
        // The program under test is the master here. Its peer takes the number of stations, puts
        // in its own record when the token is passed to it, and then takes the records of seats 0
        // and 1.
        BeStation(0);
        QueueTake(1);
        QueuePut(1, Record(0, Remote("Bo")));
        QueueTake(1);
        QueueTake(1);
    }

    // Here the program is the slave, station 1. It is told that there are two stations, gets the
    // empty token as its turn to send its record, and then receives both seats. The echo is what
    // the master says about the slave's own seat, which a test may falsify.
    void QueueMaster(const PlayerStuff& echo = Remote("Ann")) {
        BeStation(1);
        QueuePut(kNobody, Short(1, 2));
        QueuePut(kNobody, {.id = 1});
        QueueTake(0);
        QueuePut(kNobody, Record(1, Remote("Bo")));
        QueuePut(kNobody, Record(1, echo));
    }

    TemporaryFolder shared;
    std::vector<Token> taken;
};

TEST_F(NetworkTest, TheMasterClearsLeftoversAndSeatsOnlyStations) {
    TokenFile().Write(EncodeToken(Record(0, Remote("Old"))));
    // The same bytes that a station ended by a signal leaves for the master. Taken for news, they
    // would end the new game at once.
    shared.Write("mdata", Bytes{0, 0, 0xFF, 0xFF});
    QueueSlave();
    // The pause in the body lets the peer take the last record before Play returns.
    ASSERT_EQ(
        Play({Person("Ann"), Person("Cy"), Computer(0), Person("Di")}, [] { platform::Sleep(1s); }),
        Ending::Returned);

    ASSERT_EQ(taken.size(), 3U);
    // Three numbers of two bytes, low byte first: for station 1, a Short, and the value 2 as the
    // number of stations.
    EXPECT_THAT(EncodeToken(taken[0]), ElementsAre(1, 0, 1, 0, 2, 0));
    EXPECT_EQ(DecodePlayer(taken[1].record).pname, "Ann");
    EXPECT_EQ(DecodePlayer(taken[2].record).pname, "Bo");
    // Six bytes as above and a record of 1217. The short tokens written since then have not made
    // the file smaller.
    EXPECT_EQ(shared.Read("pdata")->size(), 1223U);
    EXPECT_TRUE(IsRemoteSeat(1) && player[1].ok && !player[1].human && player[1].pname == "Bo");
    EXPECT_FALSE(player[2].ok || player[3].ok);

    // Cy and Di lost their seats to the link, so the farewell must leave their files as they were,
    // and it must make none for the remote Bo.
    const auto files = [this] { return std::pair(home.Read("Cy.DAT"), home.Read("Di.DAT")); };
    const auto before = files();
    script.Run([] { goodbye(ExitStatus::TournamentOver); });
    EXPECT_EQ(files(), before);
    EXPECT_EQ(home.Read("Bo.DAT"), std::nullopt);
    // The last two bytes are the exit status, 1 for TournamentOver; a farewell with Done has 0
    // there.
    EXPECT_THAT(*shared.Read("p1data"), ElementsAre(1, 0, 1, 0));
}

// A file of the player's own, outside the shared directory.
constexpr std::string_view kPrecious = "Notes for the next visit, mine only\n";

// What may have a file's name in place of the file: what an old game or a careless hand left, or a
// way to a file elsewhere.
enum class NotOne { Empty, Text, Grown, Garbled, SecondName, SymbolicLink };

std::string NameOfNotOne(const testing::TestParamInfo<std::tuple<NotOne, std::string_view>>& row) {
    // Indexed by the enumerator's value, so the names must stay in the order of NotOne.
    static constexpr std::array kNames{"Empty",   "Text",       "Grown",
                                       "Garbled", "SecondName", "SymbolicLink"};
    const auto [notOne, name] = row.param;
    return kNames[static_cast<std::size_t>(notOne)] + ('_' + std::string(name));
}

// Each station makes anew what it will write before anybody else: the master its token as it
// starts, and every station its own mailbox.
class NotOneTest : public NetworkTest,
                   public testing::WithParamInterface<std::tuple<NotOne, std::string_view>> {};

TEST_P(NotOneTest, IsMadeAnewWithOnlyItsNameTakenAway) {
    const auto [notOne, name] = GetParam();
    const TemporaryFolder elsewhere;
    const Bytes precious = BytesOf(kPrecious);
    elsewhere.Write("precious", precious);
    // The file under test decides the role: the master makes the token, and station 1 makes
    // p1data.
    const bool token = name == kTokenFileName;
    // The name must be free, or the links below could not be created.
    std::filesystem::remove(shared.PathOf(name));
    // A good token with one byte too many, so that nothing but its size gives it away.
    Bytes grown = FreeTokenFile();
    grown.push_back(0);
    switch (notOne) {
        case NotOne::Empty: shared.Write(name, Bytes{}); break;
        case NotOne::Text: shared.Write(name, precious); break;
        case NotOne::Grown: shared.Write(name, grown); break;
        // Of the size of what has the name, but not beginning as it does.
        case NotOne::Garbled:
            shared.Write(name, token ? Bytes(kTokenBytes, 'x') : BytesOf("keep"));
            break;
        case NotOne::SecondName:
            std::filesystem::create_hard_link(elsewhere.PathOf("precious"), shared.PathOf(name));
            break;
        case NotOne::SymbolicLink:
            std::filesystem::create_symlink(elsewhere.PathOf("precious"), shared.PathOf(name));
            break;
    }
    if (token) {
        QueueSlave();
    } else {
        QueueMaster();
    }
    // The slave's last record is taken while the master's table waits.
    ASSERT_EQ(Play({token ? Person("Ann") : Guest{}, Person("Ann")}, [] { platform::Sleep(1s); }),
              Ending::Returned);

    EXPECT_FALSE(StepsLeft());
    EXPECT_TRUE(IsLinked());
    EXPECT_EQ(elsewhere.Read("precious"), precious);
    // The link count follows a symbolic link, so this check is needed as well. One name then means
    // that the file is new and no longer shares its contents with the precious one.
    EXPECT_FALSE(std::filesystem::is_symlink(shared.PathOf(name)));
    EXPECT_EQ(std::filesystem::hard_link_count(shared.PathOf(name)), 1U);
    EXPECT_EQ(shared.Read(name)->size(), token ? kTokenBytes : 4);
}

INSTANTIATE_TEST_SUITE_P(Network, NotOneTest,
                         testing::Combine(testing::Values(NotOne::Empty, NotOne::Text,
                                                          NotOne::Grown, NotOne::Garbled,
                                                          NotOne::SecondName, NotOne::SymbolicLink),
                                          testing::Values(kTokenFileName, "p1data")),
                         NameOfNotOne);

class LeftoverTest : public NetworkTest, public testing::WithParamInterface<Token> {};

// The leftovers range from an unknown type to Short(1, 2), which is exactly how a real master
// opens. Contents alone cannot tell them apart, so the slave must wait until a master has put down
// a fresh token.
TEST_P(LeftoverTest, ASlaveThatStartsFirstIsNotMisled) {
    TokenFile().Write(EncodeToken(GetParam()));
    shared.Write("p1data", Bytes{1, 0, 0, 0});
    // Stands for a master that starts five seconds later. The handshake is queued behind it, so
    // the slave has that long to fall for the leftover.
    Queue([this] { return platform::Now() > 5s && TokenFile().Write(FreeTokenFile()); });
    QueueMaster();
    ASSERT_EQ(Play({{}, Person("Ann", 900)}), Ending::Returned);
    EXPECT_FALSE(StepsLeft());
    // Believing the leftover Short(1, 3) would have meant a third station, in seat 2.
    EXPECT_TRUE(IsRemoteSeat(0) && !IsRemoteSeat(2));
    EXPECT_EQ(player[0].pname, "Bo");
}

INSTANTIATE_TEST_SUITE_P(Network, LeftoverTest,
                         testing::Values(Short(1, 3), Short(1, 2), Record(1, {.pname = "Old"}),
                                         Token{.id = 1}, Token{1, MessageType{9}}));

TEST_F(NetworkTest, APeerCannotChangeThisStationsPersonNorGetASeatSaved) {
    PlayerStuff forged = Remote("Eve", 1);
    forged.tournament = Tournament::Grand;
    forged.control = 1;
    // The forged record comes twice: in the handshake as the slave's own seat, and during play as
    // the record of seat 0.
    QueueMaster(forged);
    QueuePut(kNobody, Record(1, forged));
    Play({{}, Person("Ann", 900)}, [] {
        EXPECT_TRUE(AwaitRecord(0, 0));
        EXPECT_EQ(player[0].control, 0);
        goodbye(ExitStatus::Done);
    });
    // Ann is saved with her own 900, not the forged bank of 1, and there is no file for Eve.
    EXPECT_THAT(home.Names(), ElementsAre("Ann.DAT", "NETWORK.DTA"));
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 900);
}

class BadMessageTest : public NetworkTest, public testing::WithParamInterface<Token> {};

// The messages are 0 and 53, just outside 1 to 52, a record where a number is due, and an unknown
// type whose value 5 would fit. For all of them the station falls back on its own 7.
TEST_P(BadMessageTest, InPlaceOfACardItDropsTheLinkAndTellsTheOthers) {
    QueueMaster();
    QueuePut(kNobody, GetParam());
    Play({{}, Person("Ann")}, [] { EXPECT_EQ(AgreeOnNumber(7, 1, 52), 7); });
    EXPECT_FALSE(IsLinked());
    // The link is dropped on the bad message itself, without sitting out the half hour.
    EXPECT_LT(platform::Now(), 10s);
    EXPECT_THAT(*shared.Read("mdata"), ElementsAre(0, 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Network, BadMessageTest,
                         testing::Values(Short(1, 0), Short(1, 53), Record(1, {}),
                                         Token{1, MessageType{9}, 5}));

// The next cards of a slave's own shoe, by the test's stacking.
constexpr std::array kOwnCards{20, 21, 22};
// Not among kOwnCards, so the card dealt shows whose shoe it came from.
constexpr int kMastersCard = 9;

// The last two fields are what the test expects: the card dealt, and how many cards have left the
// slave's own shoe by then.
struct SlaveDeal {
    std::string name;
    Shoes shoes;
    Token fromMaster;
    int card = 0;
    std::size_t ownCardsDrawn = 0;
};

class SlaveDealTest : public NetworkTest, public testing::WithParamInterface<SlaveDeal> {};

TEST_P(SlaveDealTest, TakesTheMastersCardOrElseDealsAFreshOneOfItsOwn) {
    const SlaveDeal& deal = GetParam();
    QueueMaster();
    QueuePut(kNobody, deal.fromMaster);
    Play({{}, Person("Ann")}, [&deal] {
        FreshenTheDeck();
        // The front of the undealt cards is dealt next, so 20, 21 and 22 come in that order.
        std::ranges::copy(kOwnCards, UndealtCards().begin());
        const std::size_t undealt = UndealtCards().size();
        EXPECT_EQ(DealLinkedCard(deal.shoes), deal.card);
        EXPECT_EQ(undealt - UndealtCards().size(), deal.ownCardsDrawn);
        if (IsLinked()) return;
        // Every later card is this station's own, and comes at once.
        const platform::Duration before = platform::Now();
        // The count of cards drawn is also the index of the next one: after two, 22 must follow.
        EXPECT_EQ(DealLinkedCard(deal.shoes), kOwnCards[deal.ownCardsDrawn]);
        EXPECT_EQ(platform::Now(), before);
    });
    EXPECT_FALSE(StepsLeft());
    EXPECT_EQ(IsLinked(), deal.card == kMastersCard);
}

// With Shoes::All the slave draws its 20 along with the master's card. If that card is 53, the 20
// is passed over and 21 is dealt, two drawn in all. With LeaderOnly nothing has been drawn yet, so
// a bad card leads to 20, one drawn.
INSTANTIATE_TEST_SUITE_P(Network, SlaveDealTest,
                         testing::Values(SlaveDeal{"AllShoesAdvance", Shoes::All,
                                                   Short(1, kMastersCard), kMastersCard, 1},
                                         SlaveDeal{"OnlyTheLeadersShoeAdvances", Shoes::LeaderOnly,
                                                   Short(1, kMastersCard), kMastersCard, 0},
                                         SlaveDeal{"ABadCardPassesOverTheOwnCardDrawnWithIt",
                                                   Shoes::All, Short(1, 53), kOwnCards[1], 2},
                                         SlaveDeal{"ABadCardTakesTheOwnTopCard", Shoes::LeaderOnly,
                                                   Short(1, 0), kOwnCards[0], 1}),
                         [](const auto& row) { return row.param.name; });

TEST_F(NetworkTest, AMasterThatCannotReachOneSlaveStillDealsToTheNext) {
    home.Write("NETWORK.DTA", EncodeSetup(NetworkSetup{0, 3, shared.Path() + '/'}));
    for (const int slave : {1, 2}) QueueTake(slave);
    QueuePut(1, Record(0, Remote("Bo")));
    QueuePut(2, Record(0, Remote("Cy")));
    // Three records for each slave make six, and five are taken here: three by the first slave and
    // two by the second. The sixth is overwritten in the next step.
    for (int record = 0; record < 5; ++record) QueueTake(record < 3 ? 1 : 2);
    // The last record for the second slave makes way for a message that the first never takes.
    Queue([this] {
        return TokenNow().id == 2 && TokenFile().Write(EncodeToken(Short(1, kMastersCard)));
    });
    // By now the master has given up on the first slave. Freeing the token lets it write to the
    // second, and the step after this one takes that card.
    Queue([this] { return platform::Now() > 30min && TokenFile().Write(EncodeToken({})); });
    QueueTake(2);
    Play({Person("Ann")}, [] {
        FreshenTheDeck();
        std::ranges::copy(kOwnCards, UndealtCards().begin());
        EXPECT_EQ(DealACard(), kOwnCards[0]);
    });
    EXPECT_FALSE(StepsLeft());
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(EncodeToken(taken.back()), EncodeToken(Short(2, kOwnCards[0])));
    // Losing one slave ends the link as a whole, yet the second keeps its seat and still got the
    // card 20.
    EXPECT_FALSE(IsLinked() || player[1].ok);
    EXPECT_TRUE(player[2].ok);
}

TEST_F(NetworkTest, AMasterLetsGoOfASlaveWhoseRecordIsRefusedAndKeepsTheOther) {
    home.Write("NETWORK.DTA", EncodeSetup(NetworkSetup{0, 3, shared.Path() + '/'}));
    for (const int slave : {1, 2}) QueueTake(slave);
    PlayerStuff refused = Remote("Bo");
    // One card more than a hand may hold, which is enough to have the record refused.
    refused.nrcards = kMaxCards + 1;
    QueuePut(1, Record(0, refused));
    QueuePut(2, Record(0, Remote("Cy")));
    // Nothing more is taken for station 1: after the refusal the master must send the three seats
    // to station 2 alone.
    for (int record = 0; record < 3; ++record) QueueTake(2);
    Play({Person("Ann")}, [] { ShareNumber(7); });

    EXPECT_FALSE(StepsLeft());
    // Two opening numbers and three records. The fourth entry is therefore seat 1, sent as empty
    // to the slave that stays. The 7 is still in the token, as no step takes it.
    ASSERT_EQ(taken.size(), 5U);
    EXPECT_FALSE(DecodePlayer(taken[3].record).ok);
    EXPECT_EQ(EncodeToken(TokenNow()), EncodeToken(Short(2, 7)));
    EXPECT_TRUE(IsLinked() && IsRemoteSeat(2) && !IsRemoteSeat(1));
    EXPECT_TRUE(player[2].ok && player[2].pname == "Cy");
    EXPECT_FALSE(player[1].ok || player[1].chair != kNoChair);
    // Told to go, so that it does not end the table when its own wait runs out.
    EXPECT_THAT(*shared.Read("p1data"), ElementsAre(1, 0, 0, 0));
    EXPECT_LT(platform::Now(), 1min);
}

TEST_F(NetworkTest, ASlaveLeavesTheSeatOfOneThatTheMasterLetGoEmpty) {
    home.Write("NETWORK.DTA", EncodeSetup(NetworkSetup{2, 3, shared.Path() + '/'}));
    QueuePut(kNobody, Short(2, 3));
    QueuePut(kNobody, {.id = 2});
    QueueTake(0);
    // The three seats in order. The middle one has no chair, which is how the master reports a
    // slave it has let go.
    for (const PlayerStuff& seat : {Remote("Bo"), PlayerStuff{.chair = kNoChair}, Remote("Ann")}) {
        QueuePut(kNobody, Record(2, seat));
    }
    // A number after the handshake shows that the link works in spite of the gap.
    QueuePut(kNobody, Short(2, 9));
    Play({{}, {}, Person("Ann")}, [] { EXPECT_EQ(AwaitNumber(0, 1, 52), 9); });

    EXPECT_FALSE(StepsLeft());
    EXPECT_TRUE(IsLinked() && IsRemoteSeat(0) && !IsRemoteSeat(1));
    EXPECT_TRUE(player[0].ok && player[0].pname == "Bo");
    EXPECT_FALSE(player[1].ok || player[1].chair != kNoChair);
}

TEST_F(NetworkTest, ARecordThatCannotBeTrueLeavesTheSeatAsItWas) {
    QueueMaster();
    // The record is well formed, but its bank of 5 fails the caller's own test. The seat must keep
    // the 700 from the handshake, and the link is dropped.
    QueuePut(kNobody, Record(1, Remote("Bo", 5)));
    const auto isRich = [](const PlayerStuff& record) { return record.bank > 5; };
    Play({{}, Person("Ann")}, [&] { EXPECT_FALSE(AwaitRecord(0, 0, isRich)); });
    EXPECT_FALSE(IsLinked());
    EXPECT_EQ(player[0].bank, 700);
}

TEST_F(NetworkTest, AWriterSeesThatAnotherStationHasLeftSaysSoAndTakesItsStakeBack) {
    QueueMaster();
    std::vector<Color> lost;
    std::optional<platform::Duration> shown;
    const Ending ending = Play({{}, Person("Ann", 900)}, [&] {
        // Drawn once to learn its pixels and then cleared, so that a later match can come only
        // from the program itself.
        DisplayPrompt("Connection Lost!");
        lost = PixelsOf(msgTextArea);
        ClearMessageArea();
        // The banks are noted before the stake of 50 leaves Ann's. This order is what gives her
        // 900 back when the link is lost.
        CollectBankData();
        player[1].bank -= 50;
        shared.Write("p1data", Bytes{1, 0, 1, 0});
        // Notes the moment the message is first seen, so that the time it stays up can be
        // measured.
        Queue([&] {
            if (PixelsOf(msgTextArea) == lost) shown = platform::Now();
            return shown.has_value();
        });
        ShareRecord(1);
    });
    EXPECT_EQ(ending, Ending::Exited);
    EXPECT_EQ(script.ExitStatus(), static_cast<int>(ExitStatus::LinkLost));
    ASSERT_TRUE(shown);
    EXPECT_GE(platform::Now() - *shown, 1900ms);
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 900);
    // The station number has been overwritten with 0xFFFF, while the status 1 is still there. No
    // farewell goes back to the one who left, so mdata does not exist.
    EXPECT_THAT(*shared.Read("p1data"), ElementsAre(0xFF, 0xFF, 1, 0));
    EXPECT_EQ(shared.Read("mdata"), std::nullopt);
}

TEST_F(NetworkTest, EscEndsTheProgramEvenWhenAMailboxIsLockedForGood) {
    BeStation(1);
    const auto mailbox = SharedFile::Create(SharedFolder::Open(shared.Path()), "mdata", Bytes(4));
    // The lock is held by this handle until the test ends, so the program never gets its farewell
    // into mdata and has to leave without it.
    ASSERT_TRUE(mailbox->TryLock(2));
    QueueKey("x");
    QueueKey("Esc");
    EXPECT_EQ(Play({{}, Person("Ann")}), Ending::Exited);
    EXPECT_EQ(script.ExitStatus(), 255);
    EXPECT_LT(platform::Now(), 5s);
}

TEST_F(NetworkTest, ASignalEndsAWaitAndTellsTheOthers) {
    BeStation(1);
    Queue([] { return std::raise(SIGTERM) == 0; });
    EXPECT_EQ(Play({{}, Person("Ann")}), Ending::Exited);
    // 0xFF, 0xFF is the status -1. The farewell is posted although the handshake had not begun.
    EXPECT_THAT(*shared.Read("mdata"), ElementsAre(0, 0, 0xFF, 0xFF));
}

TEST_F(NetworkTest, ADeadStationCostsOneTimeOutAndNoMore) {
    // The peer plays its part in the handshake and then falls silent.
    QueueSlave();
    Play({Person("Ann")}, [] {
        ShareNumber(1);
        ShareRecord(0);
        EXPECT_FALSE(AwaitRecord(1, 1));
        EXPECT_EQ(AgreeOnNumber(4, 1, 6), 4);
    });
    EXPECT_FALSE(IsLinked() || player[1].ok);
    // Four exchanges fit within a single wait of half an hour, so those after the failed one
    // return at once. AgreeOnNumber then yields the station's own 4.
    EXPECT_THAT(platform::Now(), testing::AllOf(testing::Gt(29min), testing::Lt(30min)));
}

// Without a token the first message fails; a slave that never answers fails the exchange after it.
class MasterFailureTest : public NetworkTest,
                          public testing::WithParamInterface<std::pair<bool, std::string_view>> {};

TEST_P(MasterFailureTest, OnlyAFailedFirstMessageIsCalledALostConnection) {
    const std::string_view lastWords = GetParam().second;
    if (GetParam().first) std::filesystem::remove(shared.PathOf("pdata"));
    BeStation(0);
    Play({Person("Ann"), Person("Bo")}, [lastWords] {
        // The area is copied as the program left it, and the expected words are drawn over it. If
        // no pixel changes, they were already there.
        const std::vector<Color> shown = PixelsOf(msgTextArea);
        DisplayPrompt(lastWords);
        EXPECT_EQ(PixelsOf(msgTextArea), shown) << lastWords;
    });
    EXPECT_FALSE(IsLinked());
    EXPECT_THAT(platform::Now(), testing::AllOf(testing::Gt(29min), testing::Lt(31min)));
}

INSTANTIATE_TEST_SUITE_P(Network, MasterFailureTest,
                         testing::Values(std::pair(true, "Connection Lost!"),
                                         std::pair(false, "Waiting for player")));

TEST_F(NetworkTest, TheLockIsRespectedAndNeverKeptDuringAWait) {
    QueueMaster();
    // A second handle on the same file, through which the test competes for the lock.
    const SharedFile other = TokenFile();
    QueuePut(kNobody, {.id = 1});
    // The slave keeps finding its token empty, and must let go of it each time.
    int ticks = 0;
    // For 49 ticks the lock must be free to take and is given back. On the fiftieth the message is
    // written and the lock kept, so the next step begins with the slave shut out.
    Queue([&] {
        EXPECT_TRUE(other.TryLock(kTokenBytes));
        if (++ticks == 50) return other.Write(EncodeToken(Short(1, 9)));
        other.Unlock(kTokenBytes);
        return false;
    });
    // The 9 lies ready, but from tick 51 to 100 the slave may not take it, so the token still
    // names station 1. Unlocking at 100 lets AwaitNumber finish.
    Queue([&] {
        EXPECT_EQ(TokenNow().id, 1);
        if (++ticks == 100) other.Unlock(kTokenBytes);
        return ticks == 100;
    });
    Play({{}, Person("Ann")}, [] { EXPECT_EQ(AwaitNumber(0, 1, 52), 9); });
    EXPECT_EQ(ticks, 100);
}

TEST_F(NetworkTest, TheLinkIsRefusedUnlessTheStationsSeatHoldsAPerson) {
    BeStation(1);
    EXPECT_EQ(Play({Person("Ann"), Computer(0)}), Ending::Returned);
    EXPECT_FALSE(IsLinked());
    EXPECT_TRUE(player[1].ok);
    // No mailbox either: the refusal comes before the station writes anything to the directory.
    EXPECT_THAT(shared.Names(), ElementsAre("pdata"));
}

TEST_F(NetworkTest, ARemoteBankIsNotHeldToThisStationsMinimum) {
    QueueSlave();
    // Above the 700 that Bo brings, so the minimum would unseat him if it were applied to remote
    // seats.
    gMinimumBet = 800;
    Play({Person("Ann")}, cardtable::UnseatThoseBelowMinimum);
    EXPECT_TRUE(player[1].ok && player[1].bank < gMinimumBet);
}

TEST_F(NetworkTest, KeepsTheDirectoryThatItOpenedWhenALinkTakesItsName) {
    const TemporaryFolder aside, elsewhere;
    elsewhere.Write("pdata", FreeTokenFile());
    const std::string moved = aside.PathOf("shared");
    QueueSlave();
    Play({Person("Ann")}, [&] {
        // The slave has taken the last record of the handshake.
        platform::Sleep(1s);
        EXPECT_FALSE(StepsLeft());
        // From here on the old path leads elsewhere. The number and the farewell must still reach
        // the directory that was opened at the start, now under its new name.
        std::filesystem::rename(shared.Path(), moved);
        std::filesystem::create_directory_symlink(elsewhere.Path(), shared.Path());
        ShareNumber(7);
        goodbye(ExitStatus::Done);
    });
    EXPECT_THAT(elsewhere.Names(), ElementsAre("pdata"));
    EXPECT_EQ(elsewhere.Read("pdata"), FreeTokenFile());
    const std::optional<Bytes> token = ReadRealFile(moved + "/pdata");
    ASSERT_TRUE(token);
    EXPECT_EQ(EncodeToken(*DecodeToken(*token)), EncodeToken(Short(1, 7)));
    EXPECT_EQ(ReadRealFile(moved + "/p1data"), (Bytes{1, 0, 0, 0}));
}

// A symbolic link to a file, or else a second name of it, in the token's place.
class PlantedLinkTest : public NetworkTest, public testing::WithParamInterface<bool> {};

TEST_P(PlantedLinkTest, IsReplacedAndNotWrittenThrough) {
    const TemporaryFolder planted;
    home.Write("precious", "keep");
    // True plants a symbolic link, false a second name for the same file.
    if (GetParam()) {
        std::filesystem::create_symlink(home.PathOf("precious"), planted.PathOf("pdata"));
    } else {
        std::filesystem::create_hard_link(home.PathOf("precious"), planted.PathOf("pdata"));
    }
    EXPECT_TRUE(CreateTokenFile(planted.Path() + '/'));
    EXPECT_EQ(home.Read("precious"), BytesOf("keep"));
    // The replacement must also pass the checks a station makes when it opens the token.
    EXPECT_TRUE(OpenTokenFile(SharedFolder::Open(planted.Path())));
    EXPECT_EQ(planted.Read("pdata"), FreeTokenFile());
}

INSTANTIATE_TEST_SUITE_P(Network, PlantedLinkTest, testing::Bool());

struct FlippedName {
    std::string_view name;
    // Writes the file of that name, as a station or the front end would.
    std::function<void(const std::string& folder)> write;
};

void PrintTo(const FlippedName& flipped, std::ostream* out) {
    *out << flipped.name;
}

// Each write looks at what it opened only once it is open, by which time the second name may be
// gone; so many tries are all but sure to meet the moment.
class FlippedNameTest : public testing::TestWithParam<FlippedName> {};

TEST_P(FlippedNameTest, IsNeverWrittenThrough) {
    // One lucky order of events proves little, so the race is run 300 times and the precious file
    // compared after the last.
    constexpr int kTries = 300;
    const TemporaryFolder shared, elsewhere;
    const Bytes precious = BytesOf(kPrecious);
    elsewhere.Write("precious", precious);
    const std::string name(GetParam().name);
    for (int n = 0; n < kTries; ++n) {
        {
            // The inner scope ends the flipper before the name is removed, so that it cannot put
            // the name back afterwards.
            const NameFlipper flipper(shared.PathOf(name), elsewhere.PathOf("precious"));
            GetParam().write(shared.Path() + '/');
        }
        // A file that the write has made of its own is no second name.
        std::filesystem::remove(shared.PathOf(name));
    }
    EXPECT_EQ(elsewhere.Read("precious"), precious);
}

INSTANTIATE_TEST_SUITE_P(
    Network, FlippedNameTest,
    testing::Values(FlippedName{"p1data",
                                [](const std::string& folder) {
                                    PostFarewell(SharedFolder::Open(folder), 1, ExitStatus::Done);
                                }},
                    FlippedName{"pdata",
                                [](const std::string& folder) { CreateTokenFile(folder); }}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace tarrowyn::test
