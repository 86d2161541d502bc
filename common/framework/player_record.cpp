/*
 * Converts a player's record to its fixed layout of bytes and back. VisitFields walks the fields
 * once for both directions, with an Encoder that appends or a Decoder that reads, so the two
 * cannot disagree about order or width. Decoding checks no values; ConfineToRanges does that as a
 * separate step.
 */
#include "common/framework/player_record.h"

#include <algorithm>

#include "common/display/cards.h"

namespace tarrowyn {
namespace {

// The sizes of the text fields, each with its terminating zero.
constexpr std::size_t kFileNameField = 10;
constexpr std::size_t kNameField = kMaxNameLength + 1;

constexpr int kLastChipImage = 7;

// The layout of the record, for reading and for writing alike.
template <typename Codec, typename Record>
void VisitFields(Codec& codec, Record& r) {
    // The order and width of these calls are the file format. Moving, adding or widening a field
    // makes existing files decode wrongly and changes the total of kPlayerRecordBytes.
    codec.Words(r.begin);
    codec.Text(r.pname, kFileNameField);
    codec.Words(r.ok, r.nr, r.ptype, r.human, r.control, r.chair, r.observing, r.level);
    codec.Longs(r.bank, r.wager, r.winnings);
    codec.Words(r.splitrow, r.nrcards);
    for (auto& card : r.cards) codec.Words(card);
    codec.Words(r.final, r.betlimit, r.bust, r.bj, r.vigorish, r.bluff, r.pass, r.raise, r.doubled,
                r.split, r.insurance);
    // A stack takes 48 bytes: seven words, 30 image bytes and a long, so the 15 stacks fill 720 of
    // the record's 1217.
    for (auto& stack : r.chips) {
        auto& loc = stack.chipLoc;
        codec.Words(loc.left, loc.top, loc.right, loc.bottom, stack.x, stack.y, stack.chipAmount);
        codec.Arrays(stack.denom);
        codec.Longs(stack.wager);
    }
    for (auto& count : r.chipsbet) codec.Words(count);
    codec.Words(r.nrBettingAreas, r.nrChipAreas);
    for (auto& earnings : r.gameEarnings) codec.Longs(earnings);
    codec.Arrays(r.address, r.city, r.state, r.zip, r.address2);
    codec.Text(r.fname, kNameField);
    codec.Text(r.lname, kNameField);
    codec.Byte(r.tournament);
    codec.Longs(r.highestBank, r.startBank);
    codec.Arrays(r.tourGames);
}

struct Encoder {
    Bytes out;

    // The members share their names with Decoder's, since VisitFields calls either. Words go out
    // as 16 bits and are clamped, not wrapped: an insurance of 40000 is stored as 32767.
    void Byte(auto value) { Append8(out, static_cast<int>(value)); }
    void Words(auto... values) {
        (Append16(out, std::clamp<int>(values, INT16_MIN, INT16_MAX)), ...);
    }
    void Longs(auto... values) { (Append32(out, values), ...); }
    void Arrays(const auto&... arrays) {
        (out.insert(out.end(), arrays.begin(), arrays.end()), ...);
    }
    void Text(const std::string& text, std::size_t fieldSize) {
        // One byte is left for the zero: a field of 10 holds at most 9 characters, and the resize
        // fills the rest with zeros.
        Bytes field = BytesOf(text.substr(0, fieldSize - 1));
        field.resize(fieldSize);
        Append(out, field);
    }
};

struct Decoder {
    ByteReader in;

    template <typename Value>
    void Byte(Value& value) {
        value = static_cast<Value>(in.U8());
    }
    void Words(auto&... values) { ((values = in.I16()), ...); }
    void Longs(auto&... values) { ((values = in.I32()), ...); }
    void Arrays(auto&... arrays) {
        (std::ranges::copy(in.Take(arrays.size()), arrays.begin()), ...);
    }
    void Text(std::string& text, std::size_t fieldSize) {
        const ByteView field = in.Take(fieldSize - 1);
        // The text ends at the first zero, or takes the whole field less its last byte, which is
        // then skipped to keep the reader in step.
        text.assign(field.begin(), std::ranges::find(field, 0));
        in.U8();
    }
};

}  // namespace

Bytes EncodePlayer(const PlayerStuff& record) {
    Encoder encoder;
    VisitFields(encoder, record);
    return encoder.out;
}

PlayerStuff DecodePlayer(ByteView bytes) {
    PlayerStuff record;
    Decoder decoder{ByteReader(bytes)};
    VisitFields(decoder, record);
    return record;
}

bool ConfineToRanges(PlayerStuff& record) {
    bool sound = true;
    const auto confine = [&sound](auto& value, int lowest, int highest) {
        // The test must come before the clamp, which would hide the fault.
        sound = sound && value >= lowest && value <= highest;
        value = std::clamp<int>(value, lowest, highest);
    };
    confine(record.nr, 0, kPlayerSlots - 1);
    confine(record.control, 0, kPlayerSlots - 1);
    confine(record.chair, kNoChair, kPlayerSlots - 1);
    confine(record.nrcards, 0, kMaxCards);
    confine(record.nrBettingAreas, 0, kStacksPerSeat - kFirstBetStack);
    for (int& card : record.cards) confine(card, kNoCard, kLastJoker);
    for (int& count : record.chipsbet) confine(count, 0, INT16_MAX);
    for (int index = 0; index < kStacksPerSeat; ++index) {
        CHIP& stack = record.chips[index];
        // A count of 12 is kept in bank stack 4, whose limit is 24, but becomes 10 in bet stack 5.
        confine(stack.chipAmount, 0, index < kFirstBetStack ? kLongestBankStack : kMaxChipImages);
        for (std::uint8_t& image : stack.denom) confine(image, 0, kLastChipImage);
    }
    return sound;
}

}  // namespace tarrowyn
