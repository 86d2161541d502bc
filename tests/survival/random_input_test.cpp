// Random clicks and keys on every game and on the lobby. TARROWYN_EVENTS sets how many on each.
#include <gmock/gmock.h>

#include <iostream>

#include "common/framework/character.h"
#include "common/framework/roster.h"
#include "common/framework/tournament_rules.h"
#include "frontend/lobby_layout.h"
#include "tests/support/table_home.h"
#include "tests/survival/folder_news.h"
#include "tests/survival/monkey.h"

namespace tarrowyn::test {
namespace {

using testing::AnyOf;

constexpr int kUsualEvents = 4000;
constexpr int kMostEventsAVisit = 5000;
constexpr Money kLargestBank = std::numeric_limits<Money>::max();
// 1000 stands here twice and so comes up twice as often; the last two leave little or no room for
// a win.
constexpr std::array kBanks{
    1, 4, 5, 7, 30, 120, 1000, 1000, 5000, 32768, 1000000, kLargestBank - 100, kLargestBank};
constexpr std::array kNames{"Ann", "Bob", "Cy", "Di"};
constexpr std::array kOtherFiles{".NPC", ".dta", ".$$$", "holdit.dat"};

int EventsWanted() {
    return Setting("TARROWYN_EVENTS", kUsualEvents);
}

// With the usual 4000 events a visit stops at about 1000, so several parties get their turn; from
// 20000 on the cap of 5000 holds.
int EventsAVisit() {
    return std::min(kMostEventsAVisit, EventsWanted() / 4);
}

// Done, the end of a tournament, or Quit.
auto IsOrderly() {
    return AnyOf(0, 1, 255);
}

// Goes by exclusion: a file with an unknown ending counts as a player's, so a stray one upsets the
// count in Visit.
bool IsPlayerFile(std::string_view name) {
    return std::ranges::none_of(kOtherFiles,
                                [name](auto ending) { return name.ends_with(ending); });
}

// Any that is not whole or holds a debt fails the test.
std::size_t CountSoundPlayerFiles(const TemporaryFolder& home) {
    return std::ranges::count_if(home.Names(), [&home](const std::string& name) {
        if (IsPlayerFile(name)) {
            EXPECT_GE(SavedPlayer(home, name).bank, 0) << name;
        }
        return IsPlayerFile(name);
    });
}

class RandomInput : public testing::TestWithParam<Table> {
protected:
    Bytes Noise(std::size_t size) {
        Bytes noise(size);
        for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(chance.Below(256));
        return noise;
    }

    // Nothing that a file holds may break a game, if only its name is right.
    void Garble(PlayerStuff& record) {
        // The name and the bank are put back below. A random bank could be a debt from the start,
        // which CountSoundPlayerFiles would blame on the game.
        PlayerStuff garbled = DecodePlayer(Noise(kPlayerRecordBytes));
        garbled.pname = record.pname;
        garbled.bank = record.bank;
        record = garbled;
    }

    // A person who may be a few rounds from the end of any part of the tournament.
    Guest RandomPerson(int who, Tournament kind) {
        Guest guest = Person(kNames[who], chance.Among(kBanks));
        // Has to precede the loop, since Garble would overwrite the counters set there.
        if (chance.OneIn(4)) Garble(*guest.record);
        for (const TourLeg& leg : LegsOf(kind)) {
            // The leg of this game, or any leg of the blackjack tournament, has 1 to 5 rounds to
            // go. For other legs Below(8) / 7 is 1 only on a draw of 7, so 7 times in 8 the leg is
            // already complete. With a quota of 20 and 3 rounds left, the counter becomes 17.
            const int roundsLeft =
                leg.game == GameNumber(table.game) || kind == Tournament::Blackjack
                    ? 1 + chance.Below(5)
                    : chance.Below(8) / 7;
            guest.record->tourGames[leg.counter] = static_cast<std::int8_t>(leg.quota - roundsLeft);
        }
        return guest;
    }

    // Gives the seats of the persons.
    std::vector<int> SeatRandomParty(const TemporaryFolder& home) {
        const auto kind =
            static_cast<Tournament>(chance.OneIn(3) ? chance.Below(casino::kTournamentCount) : 0);
        const int seats = IsSlotMachine(table.game) ? 1 : kSeats;
        // The monkey draws its seat from the persons, so there has to be at least one.
        const int surePerson = chance.Below(seats);
        // Stops early enough that firstCharacter + who stays within the roster even at the last
        // seat.
        const int firstCharacter = chance.Below(std::ssize(kRoster) - kSeats + 1);
        std::vector<Guest> guests(seats);
        std::vector<int> persons;
        for (int who = 0; who < seats; ++who) {
            // Apart from the sure person, of 32 seats about 4 get a person, 21 a computer player
            // and 7 nobody.
            if (who == surePerson || chance.OneIn(8)) {
                guests[who] = RandomPerson(who, kind);
                persons.push_back(who);
            } else if (!chance.OneIn(4)) {
                guests[who] = Computer(firstCharacter + who, chance.Among(kBanks));
                if (chance.OneIn(4)) Garble(*guests[who].record);
            }
        }
        if (chance.OneIn(4)) {
            home.Write("chars.dta", Noise((kLastCharacterKind + 1) * sizeof(CharacterRecord)));
        }
        SeatPlayers(home, guests, kind);
        return persons;
    }

    // One run of the program.
    void Visit() {
        const TemporaryFolder home;
        const std::vector<int> persons = SeatRandomParty(home);
        FolderNews news(home);
        HeadlessProgram program("watched_" + table.program, home, {.ticks = chance.Below(65536)});
        Monkey monkey(program, chance);
        while (!program.Ended() && monkey.Events() < EventsAVisit()) monkey.PlayAt(table, persons);
        // Does no harm if the program has ended, since Send then drops what it is given.
        monkey.Leave(table);
        EXPECT_TRUE(program.Ended()) << "it cannot be left";
        EXPECT_THAT(program.Finish(), IsOrderly());
        EXPECT_EQ(program.Output(), "");
        // Only persons may have player files, so a lost file or one too many shows here.
        EXPECT_EQ(CountSoundPlayerFiles(home), persons.size());
        saves += news.CountReplaced(IsPlayerFile);
        events += monkey.Events();
        dialogs += std::ranges::count(program.Modes(), "320x200");
    }

    const Table& table = GetParam();
    // Starts from the game's number and serves both the seating and the monkey. It lives on from
    // visit to visit, so each visit draws afresh. Must stay below `table`, which it reads.
    Chance chance{GameNumber(table.game)};
    int events = 0;
    int saves = 0;  // one for each person at each round's end, and at the exit
    std::int64_t dialogs = 0;
};

TEST_P(RandomInput, NeverBreaksTheGame) {
    int visits = 0;
    while (events < EventsWanted() && !HasFailure()) {
        SCOPED_TRACE("visit " + std::to_string(++visits));
        Visit();
    }
    std::cout << table.program << ": " << events << " events, " << visits << " visits, " << saves
              << " saves, " << dialogs << " dialogs\n";
    // A lone person who finishes no round gives one save, at the exit, so a higher average points
    // to rounds played to their end.
    EXPECT_GT(saves, 2 * visits) << "the monkey's aim is off";
}

INSTANTIATE_TEST_SUITE_P(Survival, RandomInput, testing::ValuesIn(AllTables()),
                         testing::PrintToStringParamName());

TEST(RandomInputInLobby, NeverBreaksIt) {
    // Every game has its menu in the same place.
    const Table anyTable = TableOf(GameId::Craps);
    // Shared by all visits, unlike at the tables, so later ones find the files that earlier ones
    // left.
    const TemporaryFolder home;
    Chance chance(0);
    int events = 0;
    int games = 0;
    while (events < EventsWanted() && !HasFailure()) {
        HeadlessProgram lobby("casino", home, {.arguments = {"--player", "Ann"}});
        Monkey monkey(lobby, chance);
        while (!lobby.Ended() && monkey.Events() < EventsAVisit()) {
            monkey.PlayInLobby();
            if (!monkey.IsAtTable()) continue;
            ++games;
            monkey.Leave(anyTable);
        }
        // There may be a notice for each person, and then the game that they lead to.
        for (int who = 0; who < kSeats; ++who) lobby.Click(casino::kNoticeButton.area);
        // The notices may have led into a game, and Quit can be clicked only back in the lobby.
        if (monkey.IsAtTable()) monkey.Leave(anyTable);
        lobby.Click(casino::kQuitArea);
        EXPECT_TRUE(lobby.Ended()) << "it cannot be left";
        EXPECT_EQ(lobby.Finish(), 0);
        EXPECT_EQ(lobby.Output(), "");
        events += monkey.Events();
    }
    EXPECT_GT(CountSoundPlayerFiles(home), 0U);
    std::cout << "casino: " << events << " events, " << games << " games started\n";
}

}  // namespace
}  // namespace tarrowyn::test
