// The token file of a shared directory. It holds one message, and the station that may act next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/framework/player_record.h"
#include "platform/comms/shared_file.h"

namespace tarrowyn::link {

inline constexpr std::string_view kTokenFileName = "pdata";
inline constexpr std::size_t kTokenHeadBytes = 6;
inline constexpr std::size_t kTokenBytes = kTokenHeadBytes + kPlayerRecordBytes;

// In place of a station: the token is free, or the mailbox is empty.
inline constexpr int kNobody = -1;

enum class MessageType { None = 0, Short = 1, Record = 2 };

struct Token {
    int id = kNobody;
    MessageType type = MessageType::None;  // a file may hold any other number too
    int value = 0;
    Bytes record;  // of a MessageType::Record
};

// As many of the file's first bytes as the token's message needs.
Bytes EncodeToken(const Token& token);
// Nothing when the file is too short for what it says that it holds.
std::optional<Token> DecodeToken(ByteView bytes);
// The whole file, before a game.
Bytes FreeTokenFile();

// The token file of the folder, if what has its name is one; `refusal` says why not.
std::optional<platform::SharedFile> OpenTokenFile(const platform::SharedFolder& folder,
                                                  platform::SharedFile::Refusal* refusal = nullptr);
// Whether the file begins as a token does: with a station or nobody, and a type of message.
bool ReadsAsToken(const platform::SharedFile& file);
// A free token where nothing has its name, or in place of what has it and is none. That may be a
// second name of a file elsewhere, so only the name is taken away.
std::optional<platform::SharedFile> MakeTokenFileAnew(const platform::SharedFolder& folder);

// For the front end. Leaves a file that is in order alone, since a game may be using it.
bool CreateTokenFile(const std::string& netPath);

}  // namespace tarrowyn::link
