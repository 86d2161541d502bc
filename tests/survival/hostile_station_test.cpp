// A real station, played by a robot, against another whose records a relay spoils on the way, over
// a shared directory and over a modem. Whatever comes, the station neither breaks nor makes money:
// it ends or plays on within the link's time limit, every bank that is saved is what its table
// settled, poker's money only changes hands, and nothing is written outside the homes and the
// shared directories.

#include <gmock/gmock.h>

#include <climits>
#include <csignal>
#include <deque>
#include <filesystem>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>

#include "common/display/cards.h"
#include "common/link/network/token.h"
#include "common/link/setup_files.h"
#include "tests/common/link/telephone.h"
#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"
#include "tests/survival/relay.h"

namespace tarrowyn::test {
namespace {

using namespace std::chrono_literals;

// The link's half hour of patience lasts nine seconds at this speed.
constexpr int kSpeed = 200;
constexpr Money kFirstBank = 20000;
constexpr int kRounds = 4;
constexpr int kQuit = 255;
// Told that another station has left.
constexpr int kLinkLost = 3;
// Past the greetings, which carry up to two of the hostile station's records.
constexpr int kStrike = 4;
constexpr auto kLimit = 60s;
// Well within the link's time limit, of nine seconds.
constexpr auto kPrompt = 3s;

enum class Harm {
    RandomBytes,
    CutShort,
    Grown,
    ExtremeValues,
    OtherSeat,
    Replay,
    NeverBack,
    Vanishes,
    // A file of the station's shared directory becomes a second name of a file outside it.
    TokenSecondNameAtStart,
    TokenSecondName,
    MailboxSecondNameAtStart,
    MailboxSecondName,
    // A name of the station's shared directory is, over and over, a second name of a file outside
    // it and then no name at all: the token's as the master starts, and the other stations'
    // mailboxes as the station leaves.
    TokenNameFlippedAtStart,
    MailboxNamesFlippedAtFarewell,
    // The station's shared directory is moved aside, and a symbolic link to a folder outside takes
    // its name.
    DirectoryMovedAside,
    // A slave's record at the start is noise, and the master lets that slave go.
    RefusedAtStart,
    // The four faults of a station that believed what it was told, and the refund of the stakes
    // in a hand whose link breaks.
    BreaksMidHand,
    HugeBet,
    HugeAnte,
    DrawnRoyalFlush,
    DrawnStolenCard,
};

enum class Transport { Network, Modem };
enum class Drops { Must, May };

struct Case {
    Harm harm;
    std::string game;
    Transport transport = Transport::Network;
    // The station under test leads the link: the network's master, or the modem's caller.
    bool victimLeads = true;
    int stations = 2;
    Drops drops = Drops::May;
};

std::string_view NameOf(Harm harm) {
    static constexpr std::array kNames{"RandomBytes",
                                       "CutShort",
                                       "Grown",
                                       "ExtremeValues",
                                       "OtherSeat",
                                       "Replay",
                                       "NeverBack",
                                       "Vanishes",
                                       "TokenSecondNameAtStart",
                                       "TokenSecondName",
                                       "MailboxSecondNameAtStart",
                                       "MailboxSecondName",
                                       "TokenNameFlippedAtStart",
                                       "MailboxNamesFlippedAtFarewell",
                                       "DirectoryMovedAside",
                                       "RefusedAtStart",
                                       "BreaksMidHand",
                                       "HugeBet",
                                       "HugeAnte",
                                       "DrawnRoyalFlush",
                                       "DrawnStolenCard"};
    static_assert(kNames.size() == static_cast<std::size_t>(Harm::DrawnStolenCard) + 1);
    return kNames[static_cast<std::size_t>(harm)];
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c.harm) << '_' << c.game << '_'
         << (c.transport == Transport::Modem ? "modem" : "network" + std::to_string(c.stations))
         << (c.victimLeads ? "_leading" : "_following");
}

// The numbers after `label` in a round's line, up to the next word.
std::vector<int> NumbersAfter(const std::string& label, std::string line) {
    std::erase(line, '/');
    const std::size_t at = line.find(label);
    if (at == std::string::npos) return {};
    std::istringstream rest(line.substr(at + label.size()));
    return {std::istream_iterator<int>(rest), {}};
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

// What the relay does to the hostile station's records. It runs on the relay's thread alone.
class Tamperer {
public:
    static constexpr int kDrawnHand = 5;

    // `plant` gives a file of the victim's directory a second name, outside, with these contents;
    // `moveAside` puts a link to the folder outside in the place of the victim's directory.
    Tamperer(Harm harm, bool poker, int victim, std::function<void()> vanish,
             std::function<void(const Bytes&)> plant, std::function<void()> moveAside)
        : harm_(harm),
          poker_(poker),
          victim_(victim),
          vanish_(std::move(vanish)),
          plant_(std::move(plant)),
          moveAside_(std::move(moveAside)) {}

    Spoiler MakeSpoiler() {
        return {[this](const Bytes& record) { return Spoil(record); },
                [this](const Bytes& record) { Overhear(record); }};
    }

private:
    // Where in the game a record of the hostile station falls.
    struct Moment {
        PlayerStuff record;
        // The record before it, for a replay.
        Bytes previous;
        // The one record that a harm of a single blow strikes.
        bool strikes = false;
        // The seat's first move after the ante.
        bool opens = false;
        // Its hand after the draw.
        bool draws = false;
        // Its first move after more cards, when there is money in the pot.
        bool later = false;
    };

    std::optional<Bytes> Spoil(const Bytes& bytes) {
        const Moment moment = Observe(bytes);
        if (harm_ == Harm::RefusedAtStart && records_ == 1) return Noise(bytes.size());
        if (records_ < kStrike) return bytes;
        return harm_ < Harm::BreaksMidHand ? Strike(moment, bytes) : Forge(moment, bytes);
    }

    Moment Observe(const Bytes& bytes) {
        ++records_;
        Moment moment{.record = DecodePlayer(bytes)};
        const PlayerStuff& record = moment.record;
        const std::optional<PlayerStuff> before = std::exchange(lastOwn_, record);
        moment.previous = std::exchange(previous_, bytes);
        if (moment.previous.empty()) moment.previous = bytes;
        if (records_ < kStrike) return moment;

        // A poker hand is struck at the seat's first move after the ante, which the others must
        // always answer. A later one might end the hand, which the sender would then settle alone.
        moment.opens = before && before->nrcards == 0 && record.nrcards > 0 && record.ok;
        moment.draws = before && before->nrcards == kDrawnHand && record.nrcards == kDrawnHand &&
                       !std::equal(record.cards.begin(), record.cards.begin() + kDrawnHand,
                                   before->cards.begin());
        moment.later = before && before->nrcards > 0 && record.ok &&
                       (record.nrcards > before->nrcards || moment.draws);
        const bool chosen = harm_ == Harm::BreaksMidHand ? moment.later
                            : poker_                     ? moment.opens
                                                         : records_ == kStrike;
        moment.strikes = !struck_ && chosen;
        struck_ = struck_ || moment.strikes;
        return moment;
    }

    // Once, with what any station might meet.
    std::optional<Bytes> Strike(const Moment& moment, const Bytes& bytes) {
        if (!moment.strikes) return bytes;
        switch (harm_) {
            case Harm::RandomBytes: return Noise(bytes.size());
            case Harm::CutShort: return Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2);
            case Harm::Grown: {
                Bytes grown = bytes;
                Append(grown, Noise(bytes.size() / 2));
                return grown;
            }
            case Harm::ExtremeValues:
                return Changed(moment.record, [](PlayerStuff& r) {
                    r.bank = r.wager = r.winnings = r.highestBank = INT_MAX;
                    r.insurance = SHRT_MAX;
                });
            case Harm::OtherSeat:
                return Changed(moment.record,
                               [this](PlayerStuff& r) { r.nr = r.control = r.chair = victim_; });
            case Harm::Replay: return moment.previous;
            case Harm::NeverBack: return std::nullopt;
            case Harm::Vanishes: vanish_(); return std::nullopt;
            // With the message that the victim is to take from it, and then free.
            case Harm::TokenSecondName:
                plant_(link::EncodeToken(
                    {.id = victim_, .type = link::MessageType::Record, .record = bytes}));
                return bytes;
            case Harm::MailboxSecondName: plant_(BytesOf("keep")); return bytes;
            case Harm::DirectoryMovedAside: moveAside_(); return bytes;
            default: return bytes;
        }
    }

    // Over and over, with what a cheat would send.
    std::optional<Bytes> Forge(const Moment& moment, const Bytes& bytes) {
        const PlayerStuff& record = moment.record;
        switch (harm_) {
            case Harm::BreaksMidHand: return moment.strikes ? Noise(bytes.size()) : bytes;
            case Harm::HugeBet:
                if (!moment.opens) return bytes;
                return Changed(record, [](PlayerStuff& r) { r.bank = r.wager = INT_MAX; });
            case Harm::HugeAnte:
                if (record.nrcards != 0 || record.wager != 1) return bytes;
                return Changed(record, [](PlayerStuff& r) {
                    r.bank -= kFirstBank - 1;
                    r.wager = kFirstBank;
                });
            case Harm::DrawnRoyalFlush:
                if (!moment.draws) return bytes;
                return Changed(record, [&moment](PlayerStuff& r) {
                    const std::array<int, kDrawnHand> flush =
                        RoyalFlushNotHeld(DecodePlayer(moment.previous));
                    std::ranges::copy(flush, r.cards.begin());
                });
            case Harm::DrawnStolenCard:
                if (!moment.draws || !victimHand_) return bytes;
                return Changed(record, [this](PlayerStuff& r) {
                    r.cards[kDrawnHand - 1] = victimHand_->cards[0];
                });
            default: return bytes;
        }
    }

    // A royal flush that cannot pass for cards kept and fresh ones, however the seat's hand fell:
    // it begins with a card that the seat did not hold, so all five would have been thrown away.
    static std::array<int, kDrawnHand> RoyalFlushNotHeld(const PlayerStuff& before) {
        const auto held = [&before](int card) {
            return std::ranges::find(before.cards.begin(), before.cards.begin() + before.nrcards,
                                     card) != before.cards.begin() + before.nrcards;
        };
        for (int suit = kSuits - 1;; --suit) {
            std::array<int, kDrawnHand> flush{};
            flush[0] = suit * kRanks + 1;
            for (int n = 1; n < kDrawnHand; ++n) flush[n] = suit * kRanks + 9 + n;
            // At most one suit's five can all be in a hand of five.
            auto* const fresh = std::ranges::find_if_not(flush, held);
            if (fresh == flush.end()) continue;
            std::iter_swap(flush.begin(), fresh);
            return flush;
        }
    }

    void Overhear(const Bytes& bytes) {
        const PlayerStuff record = DecodePlayer(bytes);
        if (record.nrcards == kDrawnHand) victimHand_ = record;
    }

    Bytes Noise(std::size_t size) {
        Bytes noise(size);
        for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(chance_());
        return noise;
    }

    static Bytes Changed(PlayerStuff record, const std::function<void(PlayerStuff&)>& change) {
        change(record);
        return EncodePlayer(record);
    }

    Harm harm_;
    bool poker_;
    int victim_;
    bool struck_ = false;
    std::function<void()> vanish_;
    std::function<void(const Bytes&)> plant_;
    std::function<void()> moveAside_;
    int records_ = 0;
    Bytes previous_;
    std::optional<PlayerStuff> lastOwn_;
    std::optional<PlayerStuff> victimHand_;
    std::minstd_rand chance_{14};
};

struct Station {
    TemporaryFolder home;
    TemporaryFolder shared;
    std::optional<HeadlessProgram> program;
    bool killed = false;

    std::vector<std::string> Rounds() const {
        std::vector<std::string> rounds;
        std::istringstream lines(program->Output());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("cards") || line.starts_with("roll")) rounds.push_back(line);
        }
        return rounds;
    }
};

class HostileStationTest : public testing::TestWithParam<Case> {
protected:
    int Victim() const { return test.victimLeads ? 0 : 1; }
    int Hostile() const { return test.victimLeads ? 1 : 0; }

    void Start() {
        stations = std::deque<Station>(test.stations);
        const auto vanish = [this] {
            stations[Hostile()].killed = true;
            stations[Hostile()].program->Signal(SIGKILL);
        };
        const auto plant = [this](const Bytes& contents) {
            PlantOutside(contents);
            dynamic_cast<DirectoryRelay&>(*relay).Plant(*SecondNameOf());
        };
        const auto moveAside = [this] {
            dynamic_cast<DirectoryRelay&>(*relay).MoveAside(Victim(), MovedDirectory(),
                                                            outside.Path());
            moved = true;
        };
        tamperer.emplace(test.harm, IsPoker(), Victim(), vanish, plant, moveAside);
        if (test.transport == Transport::Network) {
            std::vector<const TemporaryFolder*> folders;
            for (Station& station : stations) {
                ASSERT_TRUE(link::CreateTokenFile(station.shared.Path() + '/'));
                folders.push_back(&station.shared);
            }
            std::vector<SecondName> atStart;
            std::vector<SecondName> flipped;
            if (test.harm == Harm::TokenNameFlippedAtStart) {
                // As long as a token, so that only what it begins with tells it from one.
                Bytes notes = BytesOf(kOutsideText);
                notes.resize(link::kTokenBytes, '.');
                PlantOutside(notes);
                flipped.push_back(OutsideAs(kTokenFile));
            } else if (test.harm == Harm::TokenSecondNameAtStart) {
                PlantOutside(link::FreeTokenFile());
                atStart.push_back(*SecondNameOf());
            } else if (test.harm == Harm::MailboxSecondNameAtStart) {
                // Mail for the station, which it takes for a leftover and marks as read.
                PlantOutside(Bytes{static_cast<std::uint8_t>(Victim()), 0, 0, 0});
                atStart.push_back(*SecondNameOf());
            }
            relay = std::make_unique<DirectoryRelay>(folders, Hostile(), tamperer->MakeSpoiler(),
                                                     atStart, flipped);
        } else {
            relay = std::make_unique<LineRelay>(answerer.Address(), Hostile() == link::kLeader,
                                                tamperer->MakeSpoiler());
        }
        const std::string calls = test.transport == Transport::Modem
                                      ? dynamic_cast<const LineRelay&>(*relay).Address()
                                      : std::string();

        // The last station starts first.
        for (int k = test.stations - 1; k >= 0; --k) {
            Station& station = stations[k];
            std::vector<Guest> guests(kSeats);
            guests[k] = Person("Ann", kFirstBank);
            SeatPlayers(station.home, guests);
            if (test.transport == Transport::Modem) {
                const auto mode =
                    k == link::kLeader ? link::LinkMode::Caller : link::LinkMode::Answerer;
                station.home.Write("MODEM.DTA", EncodeSetup(link::ModemSetup{mode, 1, 38400, "5"}));
            } else {
                const link::NetworkSetup setup{k, test.stations, station.shared.Path() + '/'};
                station.home.Write("NETWORK.DTA", EncodeSetup(setup));
            }
            const Environment settings{
                {"ROBOT_ROUNDS", std::to_string(kRounds)},
                {"TARROWYN_LINE",
                 k == link::kLeader && !calls.empty() ? calls : answerer.Address()},
                {"HOME", elsewhere.Path()},
                {"XDG_DATA_HOME", elsewhere.Path()},
                {"XDG_CONFIG_HOME", elsewhere.Path()},
                {"TMPDIR", elsewhere.Path()}};
            station.program.emplace(
                test.game + "_robot", station.home,
                Launch{.ticks = 7001 + 977 * k, .speed = kSpeed, .environment = settings});
            if (test.transport == Transport::Modem && k == link::kAnswerer) {
                answerer.AwaitAnswering();
            }
        }
    }

    // The station under test reports all its rounds within the limit, as do the others unless they
    // end or are killed.
    void AwaitRounds(Station& station) const {
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (station.Rounds().size() < kRounds) {
            station.program->IsIdle(10ms);
            if (station.program->Ended() || std::chrono::steady_clock::now() > deadline) break;
        }
    }

    // Each station's whole output, only to explain a failure.
    void TearDown() override {
        if (!HasFailure()) return;
        for (const Station& station : stations) {
            if (station.program) std::cerr << station.program->Output() << "\n--\n";
        }
    }

    bool IsPoker() const { return test.game.starts_with("stud") || test.game == "draw5"; }

    // While the victim leaves, every other station's mailbox in its directory flips.
    void FlipMailboxes() {
        PlantOutside(BytesOf(kOutsideText));
        for (int k = 0; k < test.stations; ++k) {
            if (k != Victim()) dynamic_cast<DirectoryRelay&>(*relay).Flip(OutsideAs(kMailboxes[k]));
        }
    }

    // The name `name` in the victim's directory, for the file outside.
    SecondName OutsideAs(std::string_view name) const {
        return {static_cast<std::size_t>(Victim()), std::string(name),
                outside.PathOf(kOutsideFile)};
    }

    // The file of the victim's directory that the harm gives a second name, if it is such a harm.
    std::optional<SecondName> SecondNameOf() const {
        std::string name;
        switch (test.harm) {
            case Harm::TokenSecondNameAtStart:
            case Harm::TokenSecondName: name = kTokenFile; break;
            // Its own, which it opens at the start.
            case Harm::MailboxSecondNameAtStart: name = kMailboxes[Victim()]; break;
            // The other's, into which it writes its farewell.
            case Harm::MailboxSecondName: name = kMailboxes[Hostile()]; break;
            default: return std::nullopt;
        }
        return OutsideAs(name);
    }

    // Where the victim's shared directory is once it has been moved aside.
    std::string MovedDirectory() const { return aside.PathOf("shared"); }
    // Where a station's shared directory is now.
    std::string SharedDirectory(int station) const {
        return moved && station == Victim() ? MovedDirectory() : stations[station].shared.Path();
    }

    void PlantOutside(const Bytes& contents) {
        outside.Write(kOutsideFile, contents);
        planted = contents;
    }

    // The own bank after the last round; nothing when that is not shown.
    std::optional<Money> LastBank(const std::vector<std::string>& rounds, int seat) const {
        if (rounds.empty()) return kFirstBank;
        if (test.game == "craps") return NumbersAfter(" bank", rounds.back()).at(0);
        const std::vector<int> banks = NumbersAfter("banks", rounds.back());
        if (banks.empty()) return std::nullopt;
        return banks.at(seat);
    }

    // A poker hand in which the link broke was called off: the money at that moment is in the
    // round that first shows the station alone, or else what it last saved.
    Money BankWhenTheLinkBroke(const Station& station, int seat) const {
        for (const std::string& round : station.Rounds()) {
            if (round.ends_with(" alone")) return NumbersAfter("banks", round).at(seat);
        }
        return SavedPlayer(station.home, "Ann.DAT").bank;
    }

    static std::vector<std::string> LinkedRounds(const Station& station) {
        std::vector<std::string> rounds = station.Rounds();
        std::erase_if(rounds, [](const std::string& round) { return round.ends_with(" alone"); });
        return rounds;
    }

    static constexpr std::string_view kOutsideFile = "precious";
    // What a player keeps of their own, which nobody who flips names could write.
    static constexpr std::string_view kOutsideText = "Notes for the next visit, mine only\n";
    static constexpr std::string_view kTokenFile = "pdata";
    static constexpr std::array<std::string_view, kSeats> kMailboxes{"mdata", "p1data", "p2data",
                                                                     "p3data"};

    const Case test = GetParam();
    TemporaryFolder elsewhere;
    // A file of the victim's that is in no shared directory, and what it holds; or the folder
    // that a link in the place of the victim's shared directory leads to.
    TemporaryFolder outside;
    std::optional<Bytes> planted;
    // Holds the victim's shared directory once it has been moved aside.
    TemporaryFolder aside;
    // Written on the relay's thread, and read once that has ended.
    bool moved = false;
    Telephone answerer;
    std::deque<Station> stations;
    std::optional<Tamperer> tamperer;
    std::unique_ptr<Relay> relay;
};

TEST_P(HostileStationTest, SurvivesAndNeitherBreaksNorMakesMoney) {
    Start();
    Station& victim = stations[Victim()];
    AwaitRounds(victim);
    if (test.harm == Harm::MailboxNamesFlippedAtFarewell) FlipMailboxes();
    // It may also have been told that the other station has given up.
    EXPECT_TRUE(victim.Rounds().size() >= kRounds || victim.program->Ended())
        << victim.program->Output();
    EXPECT_TRUE(relay->HasStruck());
    // At once, and not for want of an answer.
    if (test.drops == Drops::Must) {
        // The relay may not yet have seen what the station did last.
        const auto deadline = std::chrono::steady_clock::now() + kPrompt;
        while (!relay->VictimHasLeft() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(relay->VictimHasLeft());
        EXPECT_LT(relay->TimeToLeave(), kPrompt);
    }
    for (int k = 0; k < test.stations; ++k) {
        if (k != Victim()) AwaitRounds(stations[k]);
    }

    // The leader first, since the others may be waiting for it.
    for (int k = 0; k < test.stations; ++k) {
        const int status = stations[k].program->Finish();
        if (!stations[k].killed) {
            EXPECT_THAT(status, testing::AnyOf(kQuit, kLinkLost)) << k;
        }
        const std::string& output = stations[k].program->Output();
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("Sanitizer"))) << output;
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("runtime error"))) << output;
    }
    relay.reset();
    if (test.harm == Harm::DirectoryMovedAside) {
        // The stations still share the directory that they opened, and play on together.
        EXPECT_TRUE(moved);
        for (int k = 0; k < test.stations; ++k) {
            EXPECT_THAT(LinkedRounds(stations[k]), testing::SizeIs(kRounds)) << k;
        }
    }
    if (test.harm == Harm::RefusedAtStart) {
        // The one that was let go ends at once, and the others play on together.
        EXPECT_THAT(stations[Hostile()].Rounds(), testing::IsEmpty());
        for (int k = 0; k < test.stations; ++k) {
            if (k != Hostile()) {
                EXPECT_THAT(LinkedRounds(stations[k]), testing::SizeIs(kRounds)) << k;
            }
        }
    }
    std::int64_t total = 0;
    for (int k = 0; k < test.stations; ++k) {
        const Station& station = stations[k];
        const Money saved = SavedPlayer(station.home, "Ann.DAT").bank;
        const std::optional<Money> settled = LastBank(station.Rounds(), k);
        if (!station.killed && settled) {
            EXPECT_EQ(saved, *settled) << k;
        }
        total += IsPoker() ? BankWhenTheLinkBroke(station, k) : 0;
    }
    // While the link holds every station sees the same cards and banks. A hand in which it broke
    // is called off, so that the money is then what it was after the last hand played together.
    if (IsPoker()) {
        const std::vector<std::string> together = LinkedRounds(stations[Victim()]);
        for (const Station& station : stations) {
            EXPECT_EQ(LinkedRounds(station), together) << station.program->Output();
        }
        std::int64_t before = kFirstBank * std::int64_t{test.stations};
        if (!together.empty()) {
            const std::vector<int> banks = NumbersAfter("banks", together.back());
            before = std::accumulate(banks.begin(), banks.end(), std::int64_t{0});
        }
        EXPECT_EQ(total, before);
    }

    EXPECT_THAT(elsewhere.Names(), testing::IsEmpty());
    EXPECT_EQ(outside.Read(kOutsideFile), planted);
    if (!planted) {
        EXPECT_THAT(outside.Names(), testing::IsEmpty());
    }
    for (int k = 0; k < test.stations; ++k) {
        const Station& station = stations[k];
        // One that ended before it was seated leaves the current-game file to the front end.
        const std::string_view seating = station.Rounds().empty() ? "curgame.dta" : "Ann.DAT";
        EXPECT_THAT(station.home.Names(),
                    testing::Each(testing::AnyOf("Ann.DAT", "NETWORK.DTA", "MODEM.DTA", seating)));
        EXPECT_THAT(NamesIn(SharedDirectory(k)),
                    testing::Each(testing::AnyOf("pdata", "mdata", "p1data", "p2data", "p3data")));
    }
}

struct Row {
    Harm harm;
    std::vector<std::string> games;
    Drops drops = Drops::May;
    // Else the leading and following alternate between the tables and the links.
    bool bothWays = false;
    int stations = 2;
};

const std::vector<std::string> kEveryTable{"craps", "blackjack", "stud7", "draw5"};
const std::vector<std::string> kPoker{"stud7", "draw5"};
const std::vector<std::string> kDraw{"draw5"};

// Each row over a shared directory and over a modem.
// clang-format off
const std::vector<Row> kCases{
    // harm                  tables       the link      both ways  stations
    {Harm::RandomBytes,      kEveryTable, Drops::Must},
    {Harm::CutShort,         kEveryTable},
    {Harm::Grown,            kEveryTable},
    {Harm::ExtremeValues,    kEveryTable},
    {Harm::OtherSeat,        kEveryTable},
    {Harm::Replay,           kEveryTable},
    {Harm::NeverBack,        kEveryTable},
    {Harm::Vanishes,         kEveryTable},
    {Harm::BreaksMidHand,    kPoker,      Drops::Must,  true},
    {Harm::HugeBet,          kPoker,      Drops::Must,  true},
    {Harm::HugeBet,          {"stud7"},   Drops::Must,  false,     3},
    {Harm::HugeAnte,         kPoker,      Drops::Must,  true},
    {Harm::DrawnRoyalFlush,  kDraw,       Drops::Must,  true},
    {Harm::DrawnStolenCard,  kDraw,       Drops::Must,  true},
};
// clang-format on

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (std::size_t row = 0; row < kCases.size(); ++row) {
        const Row& c = kCases[row];
        for (std::size_t game = 0; game < c.games.size(); ++game) {
            for (const Transport transport : {Transport::Network, Transport::Modem}) {
                if (c.stations > 2 && transport == Transport::Modem) continue;
                const bool leads = (row + game + static_cast<std::size_t>(transport)) % 2 == 0;
                for (const bool victimLeads : {leads, !leads}) {
                    cases.push_back(
                        {c.harm, c.games[game], transport, victimLeads, c.stations, c.drops});
                    if (!c.bothWays) break;
                }
            }
        }
    }
    return cases;
}

// Over a shared directory only. The station under test leads where it would otherwise not touch
// the file, and where the hostile station must be a slave.
const std::vector<Case> kDirectoryCases{
    {Harm::TokenSecondNameAtStart, "blackjack", Transport::Network, true},
    {Harm::TokenSecondName, "craps", Transport::Network, false},
    {Harm::MailboxSecondNameAtStart, "stud7", Transport::Network, false},
    {Harm::MailboxSecondName, "draw5", Transport::Network, true},
    {Harm::TokenNameFlippedAtStart, "stud5", Transport::Network, true},
    {Harm::TokenNameFlippedAtStart, "craps", Transport::Network, true},
    // Three farewells, each a chance to meet the second name while it is there.
    {Harm::MailboxNamesFlippedAtFarewell, "blackjack", Transport::Network, true, 4},
    {Harm::DirectoryMovedAside, "craps", Transport::Network, true},
    {Harm::DirectoryMovedAside, "blackjack", Transport::Network, false},
    {Harm::DirectoryMovedAside, "stud5", Transport::Network, true},
    {Harm::DirectoryMovedAside, "stud5", Transport::Network, false},
    {Harm::RefusedAtStart, "blackjack", Transport::Network, true, 3},
};

INSTANTIATE_TEST_SUITE_P(Relay, HostileStationTest, testing::ValuesIn(Cases()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Directory, HostileStationTest, testing::ValuesIn(kDirectoryCases),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarrowyn::test
