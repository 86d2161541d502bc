// Messages between the stations of a shared directory, one at a time through its token file.
//
// A station may act on the token when it bears the station's number, and the master also when it
// is free. Reading a message frees it. So the master writes at will, and hands the token to the
// slave that it wants to hear; slaves never talk to each other.
//
// Every call waits for its turn, and fails after half an hour or on a message that does not belong
// there. Esc ends the program, and so does word that another station has left.
#pragma once

#include <optional>

#include "common/framework/program.h"
#include "common/link/setup_files.h"

namespace tarrowyn::link {

// Ends the program, saying why, when the shared directory will not open.
void OpenNetwork(const NetworkSetup& setup);
// Tells the other stations, who end with this status.
void CloseNetwork(ExitStatus status);

// The master's first act: throws away what an earlier game has left in the token. It also takes
// the token back from a slave that has kept it, and makes the file anew where a file or a link
// that is no token has its name.
bool ResetToken();
// Tells one station, which the master lets go, that the table has ended for it.
void SendAway(int station);
// A slave's first act: waits for the master's first message, which is the number of stations.
bool AwaitGreeting();

bool WriteShort(int who, int value);
bool WriteBlock(int who, ByteView record);
// On the master, `who` is the station that is to write.
std::optional<int> ReadShort(int who);
std::optional<Bytes> ReadBlock(int who);

}  // namespace tarrowyn::link
