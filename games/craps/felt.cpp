#include "games/craps/felt.h"

#include <optional>

#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"
#include "platform/clock.h"
#include "platform/run_state.h"

namespace tarrowyn::craps {

int passPoint = kNoPoint;

namespace {

constexpr std::chrono::milliseconds kResultMarkPause{75};
// Above the top of the pile.
constexpr int kResultMarkRise = 16;
// From here on too little of the no-entry sign would be on the screen.
constexpr Point kWrongMarkLimit{618, 448};

std::array<Bets, kSeats> CrapsBetRegion;
// The point that the puck shows, while it is on the table.
std::optional<int> puck;
// The seats whose piles the last repaint of the layout left off, since they had left the game.
std::array<bool, kSeats> wipedOff{};
const platform::RunState atStart(passPoint, CrapsBetRegion, puck, wipedOff);

void DrawMark(Point at, Mark mark) {
    DrawObject(at, static_cast<int>(mark), cardbuf[0]);
}

RECT AreaOfPile(int who, int region) {
    return PileArea(who, region, CrapsBetRegion[who][region].chipAmount);
}

void DrawPile(int who, int region) {
    const Pile& pile = CrapsBetRegion[who][region];
    for (int chip = 0; chip < pile.chipAmount; ++chip) {
        DrawChip(ChipSpot(who, region, chip, pile.chipAmount), pile.denom[chip]);
    }
}

// A seat that has left keeps its piles in view until the layout is painted afresh.
bool IsInView(int who) {
    return player[who].ok || !wipedOff[who];
}

// Piles overlap, so when one has changed all are drawn again, from the back to the front.
void DrawPiles() {
    for (int region = 0; region < kRegions; ++region) {
        for (int who = kSeats - 1; who >= 0; --who) {
            if (IsInView(who)) DrawPile(who, region);
        }
    }
}

void DrawPilesAndPuck() {
    DrawPiles();
    if (puck) DrawMark(PuckSpot(*puck), *puck == kNoPoint ? Mark::PuckOff : Mark::PuckOn);
}

void ShowResult(int region, int who, Mark mark, Phrase sound) {
    const Point at = AreaOfPile(who, region).TopLeft() - Point{0, kResultMarkRise};
    const SavedArea under(RectAt(at, kResultMarkSize));
    DrawMark(at, mark);
    Speak(sound, Wait::Yes);
    platform::Sleep(kResultMarkPause);
    under.Restore();
}

}  // namespace

const Bets& BetsOf(int who) {
    return CrapsBetRegion[who];
}

void SetPile(int who, int region, const Pile& pile) {
    Bets bets = BetsOf(who);
    bets[region] = pile;
    SetBets(who, bets);
}

void SetBets(int who, const Bets& bets) {
    for (int region = 0; region < kRegions; ++region) {
        if (bets[region] != BetsOf(who)[region]) ClearRect(AreaOfPile(who, region));
    }
    CrapsBetRegion[who] = bets;
    player[who].wager = TotalWager(bets);
    DrawPilesAndPuck();
}

void RepaintLayout() {
    ClearRect(kLayoutArea);
    puck.reset();
    for (int who = 0; who < kSeats; ++who) wipedOff[who] = !player[who].ok;
    DrawPiles();
}

void DrawMarker() {
    LiftMarker();
    puck = passPoint;
    DrawPilesAndPuck();
}

void LiftMarker() {
    if (!puck) return;
    ClearRect(RectAt(PuckSpot(*puck), kPuckSize));
    puck.reset();
    DrawPilesAndPuck();
}

void ShowWin(int region, int who) {
    ShowResult(region, who, Mark::Win, Phrase::Bell);
}

void ShowLose(int region, int who) {
    ShowResult(region, who, Mark::Lose, Phrase::Buzzer);
}

void IndicateWrong() {
    // One waiting event goes with the refused click, and may bring a newer position.
    Point at = Mevent.position;
    if (GetMouseEvent() != EventType::Key) at = Mevent.position;
    if (at.x >= kWrongMarkLimit.x || at.y >= kWrongMarkLimit.y) return;

    const SavedArea under(RectAt(at, kWrongMarkSize));
    DrawMark(at, Mark::Wrong);
    Speak(Phrase::NotAllowed, Wait::Yes);
    under.Restore();
}

}  // namespace tarrowyn::craps
