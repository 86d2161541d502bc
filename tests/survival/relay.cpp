#include "tests/survival/relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "common/link/network/token.h"

namespace tarrowyn::test {
namespace {

using namespace std::chrono_literals;

// The token, and then the stations' mailboxes.
constexpr std::array<std::string_view, 5> kSharedFiles{"pdata", "mdata", "p1data", "p2data",
                                                       "p3data"};
constexpr std::size_t kMostFileBytes = 1 << 16;
constexpr auto kPass = 100us;

// The relay stands for the file server, and so opens whatever has the name, as a server would; it
// locks the file as the stations do. The lock goes with the descriptor.
platform::Descriptor OpenLocked(const std::string& path, int creation) {
    platform::Descriptor file(open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | creation, 0666));
    flock range{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_len = link::kTokenBytes};
    for (int tries = 0; file && fcntl(file.Number(), F_OFD_SETLK, &range) != 0; ++tries) {
        if (tries > 10000) return {};
        std::this_thread::sleep_for(10us);
    }
    return file;
}

std::optional<Bytes> ReadShared(const std::string& folder, const std::string& name) {
    const platform::Descriptor file = OpenLocked(folder + '/' + name, 0);
    if (!file) return std::nullopt;
    Bytes bytes(kMostFileBytes);
    bytes.resize(std::max<ssize_t>(pread(file.Number(), bytes.data(), bytes.size(), 0), 0));
    return bytes;
}

bool WriteShared(const std::string& folder, const std::string& name, const Bytes& bytes) {
    const platform::Descriptor file = OpenLocked(folder + '/' + name, O_CREAT);
    // Just as long as it was where it came from.
    return file && ftruncate(file.Number(), static_cast<off_t>(bytes.size())) == 0 &&
           pwrite(file.Number(), bytes.data(), bytes.size(), 0) == std::ssize(bytes);
}

// A mailbox holds a message while the first word is its owner's number.
bool HoldsFarewell(std::size_t file, const Bytes& bytes) {
    return file > 0 && bytes.size() >= 2 && ByteReader(bytes).I16() == static_cast<int>(file) - 1;
}

std::optional<std::size_t> PacketLength(std::uint8_t id) {
    switch (id) {
        case 0xF9: return kPlayerRecordBytes;
        case 0xFA: return 2;
        case 0xFB:
        case 0xFC:
        case 0xFD:
        case 0xFE: return 0;
        default: return std::nullopt;
    }
}

constexpr std::uint8_t kRecordPacket = 0xF9;
constexpr std::uint8_t kValid = 0xCC;
constexpr std::size_t kPacketHead = 6;

std::uint16_t Checksum(ByteView data) {
    std::uint16_t sum = 0;
    for (const std::uint8_t byte : data) sum += (sum << 1) ^ static_cast<std::int8_t>(byte);
    return sum;
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

DirectoryRelay::DirectoryRelay(const std::vector<const TemporaryFolder*>& folders, int hostile,
                               Spoiler spoiler, const std::vector<SecondName>& atStart,
                               const std::vector<SecondName>& flippedAtStart)
    : hostile_(hostile),
      spoiler_(std::move(spoiler)),
      seen_(folders.size(), std::vector<std::optional<Bytes>>(kSharedFiles.size())) {
    for (const TemporaryFolder* folder : folders) folders_.push_back(folder->Path());
    for (const SecondName& secondName : atStart) Plant(secondName);
    for (const SecondName& secondName : flippedAtStart) Flip(secondName);
    thread_ = std::thread([this] { Run(); });
}

void DirectoryRelay::Plant(const SecondName& secondName) {
    const std::string path = folders_.at(secondName.folder) + '/' + secondName.name;
    // In one step, as a station might meet it at any moment.
    const std::string beside = path + ".new";
    std::filesystem::create_hard_link(secondName.target, beside);
    std::filesystem::rename(beside, path);
    planted_.push_back(secondName);
    Strike();
}

void DirectoryRelay::MoveAside(std::size_t folder, const std::string& aside,
                               const std::string& linked) {
    std::string& path = folders_.at(folder);
    std::filesystem::rename(path, aside);
    std::filesystem::create_directory_symlink(linked, path);
    path = aside;
    Strike();
}

void DirectoryRelay::Flip(const SecondName& secondName) {
    const std::lock_guard lock(flipping_);
    flippers_.emplace_back(
        secondName, std::make_unique<NameFlipper>(
                        folders_.at(secondName.folder) + '/' + secondName.name, secondName.target));
    Strike();
}

bool DirectoryRelay::IsLeftAlone(std::size_t folder, const std::string& name) const {
    const auto is = [&](const SecondName& other) {
        return other.folder == folder && other.name == name;
    };
    return std::ranges::any_of(planted_, is) ||
           std::ranges::any_of(flippers_, [&](const auto& flipper) {
               return flipper.second->Flipping() && is(flipper.first);
           });
}

DirectoryRelay::~DirectoryRelay() {
    stop_ = true;
    thread_.join();
}

void DirectoryRelay::Run() {
    while (!stop_) {
        for (const std::string_view name : kSharedFiles) {
            // A name that starts to flip is left alone from the next file on.
            const std::lock_guard lock(flipping_);
            Mirror(std::string(name));
        }
        std::this_thread::sleep_for(kPass);
    }
}

void DirectoryRelay::Mirror(const std::string& name) {
    const std::size_t file = std::ranges::find(kSharedFiles, name) - kSharedFiles.begin();
    for (std::size_t from = 0; from < folders_.size(); ++from) {
        if (IsLeftAlone(from, name)) continue;
        const std::optional<Bytes> now = ReadShared(folders_[from], name);
        if (!now || now == seen_[from][file]) continue;
        seen_[from][file] = now;
        const bool hostile = static_cast<int>(from) == hostile_;
        if (!hostile && HoldsFarewell(file, *now)) Leave();
        if (frozen_) continue;

        Bytes out = *now;
        const std::optional<link::Token> token = file == 0 ? link::DecodeToken(*now) : std::nullopt;
        if (token && token->type == link::MessageType::Record && token->id != hostile_ && hostile) {
            const std::optional<Bytes> spoiled = spoiler_.spoil(token->record);
            if (!spoiled) {
                frozen_ = true;
                Strike();
                continue;
            }
            out.resize(link::kTokenHeadBytes);
            Append(out, *spoiled);
            if (out != *now) Strike();
        } else if (token && token->type == link::MessageType::Record && !hostile) {
            spoiler_.overhear(token->record);
        }
        for (std::size_t to = 0; to < folders_.size(); ++to) {
            if (to == from || IsLeftAlone(to, name)) continue;
            WriteShared(folders_[to], name, out);
            seen_[to][file] = out;
        }
    }
}

LineRelay::LineRelay(const std::string& answerer, bool hostileCalls, Spoiler spoiler)
    : answerer_(answerer),
      hostileCalls_(hostileCalls),
      spoiler_(std::move(spoiler)),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(listener_.Number(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_.Number(), 1) != 0 ||
        getsockname(listener_.Number(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the relay has no line");
    }
    address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this] { Run(); });
}

LineRelay::~LineRelay() {
    stop_ = true;
    thread_.join();
}

void LineRelay::Run() {
    pollfd ringing{.fd = listener_.Number(), .events = POLLIN};
    while (!stop_ && poll(&ringing, 1, 10) <= 0) {
    }
    if (stop_) return;
    caller_ = platform::Descriptor(accept4(listener_.Number(), nullptr, nullptr, SOCK_CLOEXEC));
    callee_ = platform::Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in answerer = Loopback(std::stoi(answerer_.substr(answerer_.find(':') + 1)));
    if (connect(callee_.Number(), reinterpret_cast<const sockaddr*>(&answerer), sizeof answerer) !=
        0) {
        return;
    }

    Direction calling{&caller_, &callee_, hostileCalls_};
    Direction answering{&callee_, &caller_, !hostileCalls_};
    while (!stop_ && Carry(calling) && Carry(answering)) std::this_thread::sleep_for(kPass);
    // A hang-up at one end is one at the other.
    caller_.Close();
    callee_.Close();
}

bool LineRelay::Carry(Direction& direction) {
    std::array<std::uint8_t, 4096> buffer{};
    const ssize_t count =
        recv(direction.from->Number(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        if (!direction.hostile) Leave();
        return false;
    }
    if (count > 0)
        direction.unread.insert(direction.unread.end(), buffer.begin(), buffer.begin() + count);
    Pass(direction);
    return true;
}

// Bytes that start no packet go on as they came.
void LineRelay::Pass(Direction& direction) {
    Bytes& unread = direction.unread;
    while (!unread.empty()) {
        const std::optional<std::size_t> length = PacketLength(unread[0]);
        std::size_t take = 1;
        if (length) {
            if (unread.size() < kPacketHead) return;
            if (unread[1] == kValid && ByteReader(unread, 2).U16() == *length) {
                take = kPacketHead + *length;
                if (unread.size() < take) return;
            }
        }
        Bytes packet(unread.begin(), unread.begin() + static_cast<std::ptrdiff_t>(take));
        unread.erase(unread.begin(), unread.begin() + static_cast<std::ptrdiff_t>(take));

        if (take > kPacketHead && packet[0] == kRecordPacket) {
            const Bytes record(packet.begin() + kPacketHead, packet.end());
            if (!direction.hostile) {
                spoiler_.overhear(record);
            } else if (!silent_) {
                const std::optional<Bytes> spoiled = spoiler_.spoil(record);
                if (!spoiled) {
                    silent_ = true;
                    Strike();
                } else if (*spoiled != record) {
                    // The header still promises a whole record, with the checksum of what it holds.
                    const std::size_t summed = std::min(spoiled->size(), *length);
                    packet.resize(4);
                    Append16(packet, Checksum(ByteView(*spoiled).first(summed)));
                    Append(packet, *spoiled);
                    Strike();
                }
            }
        }
        if (direction.hostile && silent_) continue;
        send(direction.to->Number(), packet.data(), packet.size(), MSG_NOSIGNAL);
    }
}

}  // namespace tarrowyn::test
