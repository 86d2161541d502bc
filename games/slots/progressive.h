// The progressive pot. It behaves as if many machines shared it: it grows by itself, and now and
// then is won elsewhere. It is kept in a file from run to run.
#pragma once

#include <string_view>

#include "common/framework/money.h"

namespace tarrowyn::slots {

inline constexpr std::string_view kProgressivePath = "c:\\wyrn\\QUIRN.$$$";

class ProgressivePot {
public:
    // The stored pot, or a new one.
    static ProgressivePot LoadProgData();
    void WriteProgData() const;

    // In credits.
    Money Value() const { return progressive_; }
    // Gives the pot away, and starts a new one.
    Money Win();

    // The pot takes an eighth of the coins that have been noted since it last did, and is saved.
    void NoteCoins(int coins) { AddMoney(currentProgAdd_, coins); }
    void TakeShare();

    // While the machine waits for a bet: starts the clock, and lets the pot grow when it is due.
    static void StartTicker();
    void HandleProgressive();

private:
    explicit ProgressivePot(Money value) : progressive_(value) {}

    Money progressive_;
    Money currentProgAdd_ = 0;
};

}  // namespace tarrowyn::slots
