#include "common/link/modem/modem.h"

#include <memory>

#include "common/display/clocks.h"
#include "common/framework/messages.h"
#include "common/link/connection_lost.h"
#include "common/link/escape.h"
#include "common/link/modem/packets.h"
#include "common/link/modem/serial_driver.h"
#include "platform/run_state.h"

namespace tarrowyn::link {
namespace {

constexpr std::string_view kWaiting = "Waiting. <ESC> to abort";
constexpr platform::Duration kPatience = kPatienceTicks * platform::kTick;

class SerialLine : public Line {
public:
    void Send(ByteView bytes) override { send_block(bytes); }
    std::optional<std::uint8_t> Take() override { return get_modem(); }
    void Pause(int ms) override { mydelay(ms); }

    // A line that stays up and says nothing is hung up too, but that is not the player's doing.
    bool Broken() override {
        if (carrier()) {
            const bool givenUp = EscPressed();
            if (givenUp || (deadline_ && platform::Now() >= *deadline_)) {
                abandoned_ = givenUp;
                drop_dtr();
            }
        }
        return !carrier();
    }

    // Both give up when the other station has not done its part within the patience of a call.
    std::optional<Bytes> ReceivePacket(const PacketKind& kind) {
        return Patiently([&] { return packets_.Receive(kind); });
    }

    bool SendPacket(const PacketKind& kind, ByteView data) {
        return Patiently([&] { return packets_.Send(kind, data); });
    }

private:
    // Passes a call's result on, after telling the player of a failure that was not their doing.
    template <typename Call>
    auto Patiently(const Call& call) -> decltype(call()) {
        deadline_ = platform::Now() + kPatience;
        auto result = call();
        deadline_.reset();
        if (!result && !abandoned_) {
            ShowConnectionLost(kModemConnectionLost);
        }
        return result;
    }

    PacketExchange packets_{*this};
    std::optional<platform::Duration> deadline_;
    bool abandoned_ = false;
};

SerialLine line;
const platform::RunReset atStart([] {
    std::destroy_at(&line);
    std::construct_at(&line);
});

}  // namespace

bool mSendShort(int value) {
    Bytes data;
    Append16(data, value);
    return line.SendPacket(kShortPacket, data);
}

bool mSendBlock(ByteView record) {
    return line.SendPacket(kRecordPacket, record);
}

std::optional<int> mReceiveShort() {
    const std::optional<Bytes> data = line.ReceivePacket(kShortPacket);
    if (!data) return std::nullopt;
    return ByteReader(*data).I16();
}

std::optional<Bytes> mReceiveBlock() {
    DisplayPrompt(kWaiting);
    return line.ReceivePacket(kRecordPacket);
}

}  // namespace tarrowyn::link
