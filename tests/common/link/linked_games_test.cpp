// The six table games between real processes, each with its own home and played by a robot.

#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>

#include "common/link/network/token.h"
#include "common/link/setup_files.h"
#include "tests/common/link/telephone.h"
#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {
namespace {

// The network's half hour of patience lasts nine seconds at this speed.
constexpr int kSpeed = 200;
constexpr Money kFirstBank = 20000;
constexpr int kQuit = 255;
constexpr int kLinkLost = 3;
constexpr Point kContinue{300, 430};

using Rounds = std::vector<std::string>;

struct Station {
    // All the rounds that the robot has reported, once there are so many.
    Rounds AwaitRounds(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 3 * kPatience;
        for (;; program->IsIdle(std::chrono::milliseconds(10))) {
            Rounds rounds;
            std::istringstream lines(program->Output());
            for (std::string line; std::getline(lines, line);) rounds.push_back(line);
            if (rounds.size() >= count) return rounds;
            if (program->Ended() || std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("a station got no further than\n" + program->Output());
            }
        }
    }
    Money SavedBank() const { return SavedPlayer(home, "Ann.DAT").bank; }

    TemporaryFolder home;
    std::optional<HeadlessProgram> program;
};

// The numbers after `label` in a round's line, up to the next word.
std::vector<int> NumbersAfter(const std::string& label, std::string line) {
    std::erase(line, '/');
    std::istringstream rest(line.substr(std::min(line.find(label), line.size())));
    rest.ignore(std::ssize(label));
    return {std::istream_iterator<int>(rest), {}};
}

struct Table {
    std::string game;
    int stations = 2;
    bool modem = false;
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.game << (table.modem ? "_modem" : "_network" + std::to_string(table.stations));
}

const testing::PrintToStringParamName kByTable;

std::vector<Table> EveryGame(int stations, bool modem = false) {
    std::vector<Table> tables;
    for (const char* game : {"blackjack", "baccarat", "craps", "stud5", "stud7", "draw5"}) {
        tables.push_back({game, stations, modem});
    }
    return tables;
}

class LinkedGameTest : public testing::TestWithParam<Table> {
protected:
    // The last station starts first. Each has seated a computer, which must sit out.
    void Start(const std::vector<int>& rounds, Money lastBank = kFirstBank) {
        stations = std::deque<Station>(table.stations);
        for (int k = table.stations - 1; k >= 0; --k) {
            StartStation(k, rounds[k], k == table.stations - 1 ? lastBank : kFirstBank);
        }
    }

    void StartStation(int k, int rounds, Money bank = kFirstBank) {
        ASSERT_TRUE(link::CreateTokenFile(shared.Path() + '/'));
        std::vector<Guest> guests(kSeats);
        guests[k] = Person("Ann", bank);
        guests[(k + 2) % kSeats] = Computer(0);
        SeatPlayers(stations[k].home, guests);
        WriteSetup(k);
        const Environment settings{{"ROBOT_ROUNDS", std::to_string(rounds)},
                                   {"TARROWYN_LINE", telephone.Address()}};
        stations[k].program.emplace(
            table.game + "_robot", stations[k].home,
            Launch{.ticks = 7001 + 977 * k, .speed = kSpeed, .environment = settings});
        if (table.modem && k == link::kAnswerer) telephone.AwaitAnswering();
    }

    void WriteSetup(int k) {
        if (table.modem) {
            const auto mode =
                k == link::kLeader ? link::LinkMode::Caller : link::LinkMode::Answerer;
            stations[k].home.Write("MODEM.DTA", EncodeSetup(link::ModemSetup{mode, 1, 38400, "5"}));
        } else {
            const link::NetworkSetup setup{k, table.stations, shared.Path() + '/'};
            stations[k].home.Write("NETWORK.DTA", EncodeSetup(setup));
        }
    }

    // Lets the station begin the next round, up to its own first decision.
    void AwaitOwnBet(Station& station) const {
        if (table.game != "craps") station.program->Click(kContinue);
        ASSERT_TRUE(station.program->AwaitIdle());
    }

    bool IsPoker() const { return table.game.starts_with("stud") || table.game == "draw5"; }

    // At craps it is worked out from the dice, and elsewhere it is what the rounds report.
    Money BankAfter(const Rounds& rounds, int seat) const {
        if (table.game != "craps") return NumbersAfter("banks", rounds.back()).at(seat);
        constexpr std::array<Money, 13> kFieldWins{0, 0, 10, 5, 5, -5, -5, -5, -5, 5, 5, 5, 10};
        Money bank = kFirstBank;
        for (const std::string& round : rounds) bank += kFieldWins[NumbersAfter("roll", round)[0]];
        return bank;
    }

    void ExpectNoCardTwice(const Rounds& rounds) const {
        for (const std::string& round : IsPoker() ? rounds : Rounds()) {
            const std::vector<int> cards = NumbersAfter("cards", round);
            EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), cards.size()) << round;
        }
    }

    const Table table = GetParam();
    TemporaryFolder shared;
    Telephone telephone;
    std::deque<Station> stations;
};

using LongGameTest = LinkedGameTest;

TEST_P(LongGameTest, AllStationsSeeTheSameThirtyRoundsAndSaveTheirBanks) {
    constexpr int kRounds = 30;
    Start(std::vector(table.stations, kRounds));
    const Rounds rounds = stations[0].AwaitRounds(kRounds);
    for (Station& station : stations) EXPECT_EQ(station.AwaitRounds(kRounds), rounds);
    ExpectNoCardTwice(rounds);

    std::int64_t total = 0;
    for (int k = 0; k < table.stations; ++k) {
        // At craps the others may be waiting for the dice, and learn that the first has left.
        const int status = stations[k].program->Finish();
        EXPECT_TRUE(status == kQuit || (k > 0 && status == kLinkLost)) << status;
        EXPECT_EQ(stations[k].SavedBank(), BankAfter(rounds, k));
        total += stations[k].SavedBank();
    }
    // Nothing but the odd dollars of a split pot leaves a poker table.
    if (IsPoker()) {
        EXPECT_THAT(kFirstBank * table.stations - total,
                    testing::AllOf(testing::Ge(0), testing::Lt(kRounds)));
    }
}

INSTANTIATE_TEST_SUITE_P(Two, LongGameTest, testing::ValuesIn(EveryGame(2)), kByTable);
INSTANTIATE_TEST_SUITE_P(Four, LongGameTest, testing::ValuesIn(EveryGame(4)), kByTable);
INSTANTIATE_TEST_SUITE_P(Modem, LongGameTest, testing::ValuesIn(EveryGame(2, true)), kByTable);

using LeavingTest = LinkedGameTest;

// The second game finds the token and the mailboxes as the first has left them.
TEST_P(LeavingTest, TheOthersEndWithTheirStakesBackAndCanPlayAgain) {
    constexpr int kRounds = 4;
    for (int game = 0; game < 2; ++game) {
        Start({kRounds + 1, kRounds + 1, kRounds});
        const Rounds rounds = stations[2].AwaitRounds(kRounds);
        AwaitOwnBet(stations[2]);
        EXPECT_EQ(stations[2].program->Finish(), kQuit);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(stations[k].program->AwaitExit(), kLinkLost);
            EXPECT_EQ(stations[k].AwaitRounds(kRounds), rounds);
            EXPECT_EQ(stations[k].SavedBank(), BankAfter(rounds, k));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Network, LeavingTest,
                         testing::Values(Table{"blackjack", 3}, Table{"baccarat", 3},
                                         Table{"craps", 3}, Table{"draw5", 3}),
                         kByTable);

using EndedWaitTest = LinkedGameTest;

// A station that waits alone for the others is given up by its player (the end of its input acts
// as Esc there) or killed. The next game in the directory plays all the same.
TEST_P(EndedWaitTest, TheNextGameInTheDirectoryStartsCleanly) {
    constexpr int kRounds = 2;
    const std::vector<std::pair<int, int>> endings{{0, 0}, {1, 0}, {0, SIGKILL}, {1, SIGKILL}};
    for (const auto& [k, signal] : endings) {
        stations = std::deque<Station>(table.stations);
        StartStation(k, kRounds);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_FALSE(stations[k].program->Ended());
        if (signal == 0) {
            EXPECT_EQ(stations[k].program->Finish(), kQuit);
        } else {
            stations[k].program->Signal(signal);
            EXPECT_EQ(stations[k].program->AwaitExit(), -signal);
        }

        Start({kRounds, kRounds});
        const Rounds rounds = stations[0].AwaitRounds(kRounds);
        EXPECT_EQ(stations[1].AwaitRounds(kRounds), rounds) << "after station " << k;
        for (Station& station : stations) EXPECT_EQ(station.program->Finish(), kQuit);
    }
}

INSTANTIATE_TEST_SUITE_P(Network, EndedWaitTest, testing::Values(Table{"baccarat"}), kByTable);

using BrokePersonTest = LinkedGameTest;

TEST_P(BrokePersonTest, OneWhoCannotMeetTheMinimumEndsTheTableBeforeTheBets) {
    Start({1, 1}, 4);
    EXPECT_EQ(stations[0].program->AwaitExit(), kLinkLost);
    EXPECT_EQ(stations[1].program->AwaitExit(), 0);
    EXPECT_EQ(stations[0].SavedBank(), kFirstBank);
    EXPECT_EQ(stations[1].SavedBank(), 4);
}

INSTANTIATE_TEST_SUITE_P(Network, BrokePersonTest,
                         testing::Values(Table{"blackjack"}, Table{"baccarat"}), kByTable);

using KilledPeerTest = LinkedGameTest;

TEST_P(KilledPeerTest, AStationPlaysOnWithItsOwnCardsAndDiceWhenTheLeaderDies) {
    constexpr int kRoundsTogether = 2;
    constexpr int kRounds = 6;
    Start({kRoundsTogether, kRounds});
    stations[0].AwaitRounds(kRoundsTogether);
    AwaitOwnBet(stations[0]);
    stations[0].program->Signal(SIGKILL);

    const Rounds rounds = stations[1].AwaitRounds(kRounds);
    ExpectNoCardTwice(rounds);
    EXPECT_EQ(stations[1].program->Finish(), kQuit);
    EXPECT_EQ(stations[1].SavedBank(), BankAfter(rounds, 1));
}

INSTANTIATE_TEST_SUITE_P(Modem, KilledPeerTest, testing::ValuesIn(EveryGame(2, true)), kByTable);
INSTANTIATE_TEST_SUITE_P(Network, KilledPeerTest, testing::Values(Table{"stud7"}, Table{"craps"}),
                         kByTable);

}  // namespace
}  // namespace tarrowyn::test
