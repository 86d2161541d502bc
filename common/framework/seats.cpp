#include "common/framework/seats.h"

#include "common/framework/player_file.h"
#include "platform/run_state.h"

namespace tarrowyn {

std::array<PlayerStuff, kPlayerSlots> player;
std::array<CharacterRecord, kSeats> NPC{};
Tournament tournamentMode = Tournament::None;
const platform::RunState atStart(player, NPC, tournamentMode);

bool IsSeatedPerson(int who) {
    return player[who].human && player[who].chair != kNoChair;
}

void SavePlayerInfo(int who) {
    const PlayerStuff& record = player[who];
    if (!IsDosBaseName(record.pname)) return;
    WritePlayerFile(PlayerFilePath(record.pname, record.tournament), record);
}

}  // namespace tarrowyn
