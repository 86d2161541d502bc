/*
 * Turns the command line into a checked Request. The CLI11 parser fills Arguments with what was
 * typed, and RequestOf then resolves names, applies defaults and seats the party. Linked and local
 * play part ways there, since a linked station seats one person and no computer players. Bad
 * syntax and broken rules both surface as BadArgument, while a call for help prints the text and
 * gives no request.
 */
#include "frontend/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "common/framework/player_file.h"
#include "frontend/failure.h"
#include "frontend/party.h"
#include "frontend/persons.h"
#include "platform/comms/line_address.h"
#include "platform/console.h"

namespace tarrowyn::casino {
namespace {

// As they were typed.
struct Arguments {
    std::optional<std::string> game;
    std::vector<std::string> players;
    // Absent differs from 0 here: without a number DefaultComputers decides, while a typed 0 means
    // none.
    std::optional<int> computers;
    std::optional<std::string> tournament;
    bool silent = false;
    LinkArguments link;
};

// The names in a list, as a person would write them out.
std::string Choices(const auto& entries, auto name) {
    std::string text;
    for (const auto& entry : entries) {
        // Comparing addresses finds the last entry even if two names are equal. The separator
        // depends on the text so far, so the empty first argument of kTournaments leaves no stray
        // comma: "grand, slots, video-poker or blackjack".
        if (!text.empty()) text += &entry == &entries.back() ? " or " : ", ";
        text += entry.*name;
    }
    return text;
}

std::string Footer() {
    constexpr std::size_t kColumn = 14;
    std::string text = "Games:\n";
    for (const GameEntry& game : kGames) {
        std::string line = "  " + std::string(game.program);
        // Pads the name so that the titles line up: "  blackjack" has 11 characters and gets 3
        // blanks. A line longer than kColumn would be cut.
        line.resize(kColumn, ' ');
        text += line + std::string(game.title) + ": " + std::string(game.summary) + '\n';
    }
    return text + "\nA new person starts with $" + std::to_string(kFirstStake) +
           ". Banks are kept in $TARROWYN_HOME, or else in\n"
           "$XDG_DATA_HOME/tarrowyn or ~/.local/share/tarrowyn.";
}

// The parser writes through references into arguments later, during app.parse, so that object must
// still be alive then.
void DescribeLink(CLI::App& app, LinkArguments& arguments) {
    const auto add = [&app](const char* name, auto& target, const char* value, const char* help) {
        return app.add_option(name, target, help)->option_text(value)->group("Linked play");
    };
    add("--network", arguments.network, "DIR", "Meet the other stations in a shared directory");
    add("--station", arguments.station, "K", "This station's number and seat, counted from 0");
    add("--stations", arguments.stations, "N", "How many stations there are, 2 to 4");
    add("--dial", arguments.dial, "HOST:PORT", "Call a station that answers there");
    // The option may come without a value, and the text is then empty. ChooseLink tells that apart
    // from an absent --answer, so a plain --answer still asks for a link.
    const auto answer = [&arguments](const std::string& line) { arguments.answer = line; };
    app.add_option_function<std::string>("--answer", answer)
        ->description("Wait for a call (default: " + std::string(platform::kDefaultLine) + ')')
        ->option_text("[HOST:PORT]")
        ->expected(0, 1)
        ->group("Linked play");
}

void Describe(CLI::App& app, Arguments& arguments) {
    app.add_option("GAME", arguments.game, "The one game to play; without it, the lobby opens")
        ->type_name("");
    // One value for each --player keeps a following word free: in "--player ANN blackjack",
    // blackjack is the game and not a second person.
    app.add_option("--player", arguments.players,
                   "Seat a person; repeat it for more (default: whoever played last)")
        ->option_text("NAME")
        ->allow_extra_args(false);
    app.add_option("--computer", arguments.computers,
                   "Seat N computer players (default: none, but 3 for one person at poker)")
        ->option_text("N");
    app.add_option("--tournament", arguments.tournament,
                   "Start or continue one: " + Choices(kTournaments, &TournamentEntry::argument))
        ->option_text("KIND");
    app.add_flag("--silent", arguments.silent, "No speech and no sound effects");
    DescribeLink(app, arguments.link);
    app.footer(Footer());
}

// The parser puts two blank lines between some groups of options.
std::string WithSingleBlankLines(std::string text) {
    // Searching again from the start lets longer runs shrink too: four line breaks become three,
    // then two.
    for (std::size_t at = text.find("\n\n\n"); at != std::string::npos; at = text.find("\n\n\n")) {
        text.erase(at, 1);
    }
    return text;
}

GameEntry GameNamed(const std::string& name) {
    const auto* const game = std::ranges::find(kGames, name, &GameEntry::program);
    if (game != kGames.end()) return *game;
    throw BadArgument("there is no game \"" + name + "\"; choose " +
                      Choices(kGames, &GameEntry::program));
}

Tournament TournamentNamed(const std::string& name) {
    const auto* const kind = std::ranges::find(kTournaments, name, &TournamentEntry::argument);
    // The position in the table is the enum's value, so "slots", at index 2, becomes Tournament 2.
    // The empty name matches index 0, ordinary play.
    if (kind != kTournaments.end()) return static_cast<Tournament>(kind - kTournaments.begin());
    throw BadArgument("there is no tournament \"" + name + "\"; choose " +
                      Choices(kTournaments, &TournamentEntry::argument));
}

void CheckNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!IsDosBaseName(name)) {
            throw BadArgument("\"" + name + "\" cannot be a name; use 1 to 8 letters or digits");
        }
        if (IsReservedName(name)) throw BadArgument("the house keeps the name " + name);
        const auto same = [&name](const std::string& other) { return SameName(name, other); };
        // Each name matches itself once, so a count of 2 or more means that somebody else has it
        // too.
        if (std::ranges::count_if(names, same) > 1) {
            throw BadArgument(name + " can take only one seat");
        }
    }
}

// The lobby opens on a full table, and poker is no game for one.
int DefaultComputers(const std::optional<GameEntry>& game, int persons) {
    // One person gets 3 computer players in the lobby or at poker, and none at blackjack; two
    // persons at poker get none. The floor of 0 matters when five names are typed: RequestOf then
    // reports too few seats instead of a bad --computer.
    const bool fillTable = !game || (IsPoker(game->id) && persons == 1);
    return fillTable ? std::max(kSeats - persons, 0) : 0;
}

// Every other seat belongs to another station, or stays empty.
CurrentGame LinkedParty(const Request& request, const Arguments& arguments, Tournament kind) {
    if (!request.game || IsSlotMachine(request.game->id)) {
        throw BadArgument("linked play needs the name of a table game");
    }
    // An explicit --computer 0 is accepted, since it asks for nothing more.
    if (arguments.players.size() > 1 || arguments.computers.value_or(0) != 0) {
        throw BadArgument("a linked station seats one person and nobody else");
    }
    CurrentGame party = MakeParty(arguments.players, 0, kind);
    // Moves the person from the front seat to the one that belongs to this station: for station 2,
    // seats 0 and 2 trade places.
    std::swap(party.seats.front(), party.seats[request.link.Seat()]);
    return party;
}

Request RequestOf(Arguments arguments) {
    Request request{.silent = arguments.silent, .link = ChooseLink(arguments.link)};
    if (arguments.game) request.game = GameNamed(*arguments.game);
    const Tournament kind = TournamentNamed(arguments.tournament.value_or(""));
    // Added before CheckNames, so that a default name meets the same rules as a typed one.
    if (arguments.players.empty()) arguments.players.push_back(DefaultName());
    CheckNames(arguments.players);
    if (request.link.network || request.link.modem) {
        request.party = LinkedParty(request, arguments, kind);
        return request;
    }

    const auto persons = static_cast<int>(arguments.players.size());
    const int computers = arguments.computers.value_or(DefaultComputers(request.game, persons));
    if (computers < 0) throw BadArgument("--computer needs a number from 0 to 3");
    if (request.game && IsSlotMachine(request.game->id) && (persons > 1 || computers > 0)) {
        throw BadArgument("a slot machine seats one person and nobody else");
    }
    // Also catches too many persons: with five persons and no computers, 0 is greater than 4 - 5.
    if (computers > kSeats - persons) throw BadArgument("a table has only four seats");
    request.party = MakeParty(arguments.players, computers, kind);
    return request;
}

}  // namespace

std::optional<Request> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Casino Tarrowyn: six table games and four slot machines.", "casino");
    Arguments arguments;
    Describe(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to stand before the general one,
        // or help would be reported as an error.
        platform::Print(WithSingleBlankLines(app.help()));
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw BadArgument(std::string(error.what()) + " (see casino --help)");
    }
    // Outside the try block, so a BadArgument from here reaches the caller with its own wording,
    // without the pointer to --help.
    return RequestOf(arguments);
}

}  // namespace tarrowyn::casino
