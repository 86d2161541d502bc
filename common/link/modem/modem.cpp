#include "common/link/modem/modem.h"

#include <memory>

#include "common/display/clocks.h"
#include "common/framework/messages.h"
#include "common/link/escape.h"
#include "common/link/modem/packets.h"
#include "common/link/modem/serial_driver.h"
#include "platform/run_state.h"

namespace tarrowyn::link {
namespace {

constexpr std::string_view kWaiting = "Waiting. <ESC> to abort";
constexpr std::string_view kConnectionLost = "CONNECTION LOST!";
constexpr int kReadingMs = 2000;

class SerialLine : public Line {
public:
    void Send(ByteView bytes) override { send_block(bytes); }
    std::optional<std::uint8_t> Take() override { return get_modem(); }
    void Pause(int ms) override { mydelay(ms); }

    bool Broken() override {
        if (carrier() && EscPressed()) {
            abandoned_ = true;
            drop_dtr();
        }
        return !carrier();
    }

    // Passes a call's result on, after telling the player of a failure that was not their doing.
    template <typename Result>
    Result Reported(Result result) {
        if (!result && !abandoned_) {
            DisplayPrompt(kConnectionLost);
            mydelay(kReadingMs);
        }
        return result;
    }

private:
    bool abandoned_ = false;
};

SerialLine line;
PacketExchange packets(line);
const platform::RunReset atStart([] {
    line = {};
    std::destroy_at(&packets);
    std::construct_at(&packets, line);
});

}  // namespace

bool mSendShort(int value) {
    Bytes data;
    Append16(data, value);
    return line.Reported(packets.Send(kShortPacket, data));
}

bool mSendBlock(ByteView record) {
    return line.Reported(packets.Send(kRecordPacket, record));
}

std::optional<int> mReceiveShort() {
    const std::optional<Bytes> data = line.Reported(packets.Receive(kShortPacket));
    if (!data) return std::nullopt;
    return ByteReader(*data).I16();
}

std::optional<Bytes> mReceiveBlock() {
    DisplayPrompt(kWaiting);
    return line.Reported(packets.Receive(kRecordPacket));
}

}  // namespace tarrowyn::link
