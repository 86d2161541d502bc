/*
 * Converts tokens to and from the bytes of the token file, and opens, checks or replaces that
 * file. Encoding writes only what the message needs, while decoding wants at least the six-byte
 * head. The file is therefore made at full length, and shorter messages go over its start.
 */
#include "common/link/network/token.h"

namespace tarrowyn::link {

Bytes EncodeToken(const Token& token) {
    Bytes out;
    Append16(out, token.id);
    Append16(out, static_cast<int>(token.type));
    // A free token takes four bytes, so the old value and record may stay behind it; the type None
    // keeps them from counting.
    if (token.type != MessageType::None) Append16(out, token.value);
    Append(out, token.record);
    return out;
}

std::optional<Token> DecodeToken(ByteView bytes) {
    ByteReader reader(bytes);
    Token token{
        .id = reader.I16(), .type = static_cast<MessageType>(reader.I16()), .value = reader.I16()};
    // A type out of range passes here and is refused by ReadsAsToken.
    if (token.type == MessageType::Record) Append(token.record, reader.Take(kPlayerRecordBytes));
    if (reader.Overrun()) return std::nullopt;
    return token;
}

Bytes FreeTokenFile() {
    Bytes file = EncodeToken({});
    file.resize(kTokenBytes);
    return file;
}

std::optional<platform::SharedFile> OpenTokenFile(const platform::SharedFolder& folder,
                                                  platform::SharedFile::Refusal* refusal) {
    return platform::SharedFile::Open(folder, kTokenFileName, kTokenBytes, refusal);
}

bool ReadsAsToken(const platform::SharedFile& file) {
    const std::optional<Token> token = DecodeToken(file.Read(kTokenBytes));
    if (!token) return false;
    const int type = static_cast<int>(token->type);
    return token->id >= kNobody && token->id < kSeats &&
           type >= static_cast<int>(MessageType::None) &&
           type <= static_cast<int>(MessageType::Record);
}

std::optional<platform::SharedFile> MakeTokenFileAnew(const platform::SharedFolder& folder) {
    folder.Remove(kTokenFileName);
    return platform::SharedFile::Create(folder, kTokenFileName, FreeTokenFile());
}

bool CreateTokenFile(const std::string& netPath) {
    const platform::SharedFolder folder = platform::SharedFolder::Open(netPath);
    auto refusal = platform::SharedFile::Refusal::Missing;
    if (OpenTokenFile(folder, &refusal)) return true;
    // With Unopened nothing is removed and the call fails.
    return refusal != platform::SharedFile::Refusal::Unopened && MakeTokenFileAnew(folder);
}

}  // namespace tarrowyn::link
