#include "common/link/network/token.h"

#include "platform/comms/shared_file.h"

namespace tarrowyn::link {

Bytes EncodeToken(const Token& token) {
    Bytes out;
    Append16(out, token.id);
    Append16(out, static_cast<int>(token.type));
    if (token.type != MessageType::None) Append16(out, token.value);
    Append(out, token.record);
    return out;
}

std::optional<Token> DecodeToken(ByteView bytes) {
    ByteReader reader(bytes);
    Token token{
        .id = reader.I16(), .type = static_cast<MessageType>(reader.I16()), .value = reader.I16()};
    if (token.type == MessageType::Record) Append(token.record, reader.Take(kPlayerRecordBytes));
    if (reader.Overrun()) return std::nullopt;
    return token;
}

Bytes FreeTokenFile() {
    Bytes file = EncodeToken({});
    file.resize(kTokenBytes);
    return file;
}

bool CreateTokenFile(const std::string& netPath) {
    using platform::SharedFile;
    const std::optional<SharedFile> file = SharedFile::Open(
        platform::SharedFolder::Open(netPath), kTokenFileName, SharedFile::IfMissing::Create);
    if (!file) return false;
    // Whoever holds the lock is making the file, or playing with it.
    if (!file->TryLock(kTokenBytes)) return true;
    return file->Read(kTokenBytes).size() == kTokenBytes || file->Write(FreeTokenFile());
}

}  // namespace tarrowyn::link
