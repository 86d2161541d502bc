// The sounds of the tables. The game waits for buttons and chips, so those stay under 80 ms.

#include <array>

#include "assets/sound/recipes.h"

namespace tarrowyn::assets {
namespace {

// Ring lasts seven times its longest decay, so this takes 7 * 0.007 = 49 ms, within the limit for
// buttons.
Waveform ButtonDown(Chance& chance) {
    return Ring({{210, 0.007, 0.7}, {880, 0.005, 0.8}, {1900, 0.003, 0.5}})
        .Add(Click(chance, 2600), 0, 0.7);
}

// Higher modes with shorter decays than ButtonDown, and a higher click, make the release brighter
// and briefer: 35 ms.
Waveform ButtonUp(Chance& chance) {
    return Ring({{330, 0.005, 0.4}, {1250, 0.004, 0.8}, {2700, 0.002, 0.5}})
        .Add(Click(chance, 3600), 0, 0.7);
}

// Clay is stiff and heavily damped: a few high modes, gone in milliseconds.
Waveform ChipOnChip(Chance& chance) {
    // One random factor shifts all the modes together by up to 7%, so chips differ in pitch but
    // keep the same character.
    Waveform clack =
        Ring({{2350, 0.003, 0.5}, {3900, 0.0042, 1}, {5600, 0.003, 0.8}, {7900, 0.002, 0.5}},
             chance.Near1(0.07));
    return clack.Add(Click(chance, 4500), 0, 0.9);
}

// The pitch is drawn before the hiss, because the object of a member call is evaluated before its
// arguments.
Waveform ThudOnFelt(Chance& chance) {
    return Ring({{150, 0.009, 0.8}, {310, 0.006, 0.6}}, chance.Near1(0.1))
        .Add(Hiss(chance, {0.02, 900, 500, 0.05}), 0, 0.6);
}

// The count is a template parameter because a Strike is a plain function pointer and cannot carry
// a value. With five chips the last starts by 4 * 9 * 1.3 = 47 ms and rings for 29 ms, which just
// keeps within 80 ms.
template <int kChips>
Waveform PickUpChips(Chance& chance) {
    return Repeat(chance, ChipOnChip, {.count = kChips, .gap = 0.009, .gainFactor = 0.8})
        .Add(Hiss(chance, {0.04, 3000, 5500}), 0, 0.25);
}

// The chip lands on its edge and then falls flat.
Waveform DropChip(Chance& chance) {
    return ThudOnFelt(chance).Add(
        Repeat(chance, ChipOnChip, {.count = 2, .gap = 0.024, .gainFactor = 0.45}));
}

Waveform DropChips(Chance& chance) {
    // Before scatter the chips land at about 0, 18, 33 and 46 ms, closing up as they settle.
    return ThudOnFelt(chance).Add(Repeat(
        chance, ChipOnChip, {.count = 4, .gap = 0.018, .gapFactor = 0.85, .gainFactor = 0.85}));
}

Waveform CardFlick(Chance& chance) {
    // Between 1680 and 3120 Hz, so that the many flicks of a shuffle are not all alike. The band
    // falls an octave in 14 ms.
    const double hertz = 2400 * chance.Near1(0.3);
    return Hiss(chance, {0.014, hertz, hertz / 2, 0.05});
}

Waveform CardSlide(Chance& chance) {
    return Hiss(chance, {.seconds = 0.16, .fromHertz = 4200, .toHertz = 1800});
}

// The slide is loudest after 0.7 * 0.14 = 98 ms, and the flick comes at 110 ms as the card leaves.
Waveform CardFromShoe(Chance& chance) {
    return Hiss(chance, {.seconds = 0.14, .fromHertz = 1500, .toHertz = 3800, .swell = 0.7})
        .Add(CardFlick(chance), 0.11, 1.5);
}

// Snapped off the deck, through the air and down, in the time of a card's flight.
Waveform Deal(Chance& chance) {
    // The slide runs from 10 to 170 ms, so the second flick and the thud at 150 ms fall on its
    // dying end.
    Waveform sound = CardFlick(chance);
    sound.Add(CardSlide(chance), 0.01, 0.55);
    sound.Add(CardFlick(chance), 0.15, 0.45);
    return sound.Add(ThudOnFelt(chance), 0.15, 0.3);
}

// A riffle, the bridge, and two taps to square the deck.
Waveform Shuffle(Chance& chance) {
    // The parts have fixed start times. The riffle's last flick comes near 0.58 s, the bridge runs
    // from 0.72 to about 1.03 s and the taps follow at 1.15 s, so a change to a count or gap may
    // mean moving what comes after.
    Waveform sound = Repeat(chance, CardFlick, {.count = 44, .gap = 0.02, .gapFactor = 0.98});
    sound.Add(Repeat(chance, CardFlick, {.count = 40, .gap = 0.008, .gainFactor = 0.97}), 0.72,
              0.6);
    return sound.Add(Repeat(chance, ThudOnFelt, {.count = 2, .gap = 0.13}), 1.15, 0.6);
}

// The last of the four slides starts near 0.27 s and ends near 0.43 s, just before the thud.
Waveform GatherCards(Chance& chance) {
    return Repeat(chance, CardSlide, {.count = 4, .gap = 0.09}).Add(ThudOnFelt(chance), 0.45);
}

Waveform DieOnDie(Chance& chance) {
    Waveform clack =
        Ring({{1750, 0.004, 0.6}, {2900, 0.005, 1}, {4700, 0.003, 0.7}}, chance.Near1(0.15));
    return clack.Add(Click(chance, 3500), 0, 0.8);
}

Waveform DieOnFelt(Chance& chance) {
    return ThudOnFelt(chance).Add(DieOnDie(chance), 0, 0.3);
}

Waveform DiceInHand(Chance& chance) {
    return Repeat(chance, DieOnDie, {.count = 4, .gap = 0.017, .gainFactor = 0.7, .scatter = 0.5});
}

// A Repeat of a Repeat: five shakes of four knocks each, twenty in all.
Waveform ShakeDice(Chance& chance) {
    return Repeat(chance, DiceInHand, {.count = 5, .gap = 0.11, .scatter = 0.12});
}

// Two dice bounce down the table, strike the far wall and tumble to rest.
Waveform RollDice(Chance& chance) {
    constexpr Volley kBounces = {.count = 3, .gap = 0.16, .gapFactor = 0.8, .gainFactor = 0.8};
    constexpr Volley kTumbles = {.count = 8, .gap = 0.11, .gapFactor = 0.8, .gainFactor = 0.8};
    Waveform sound;
    // Each die makes the whole journey with its own scatter, the second 45 ms behind. The bounces
    // fall at about 0, 0.16 and 0.29 s, the wall at 0.4 s and the tumbling from 0.49 s.
    for (const double lag : {0.0, 0.045}) {
        sound.Add(Repeat(chance, DieOnFelt, kBounces), lag);
        sound.Add(DieOnDie(chance), 0.4 + lag, 0.8);
        sound.Add(Repeat(chance, DieOnFelt, kTumbles), 0.49 + lag, 0.8);
    }
    return sound;
}

Waveform KnockInCup(Chance& chance) {
    return Ring({{420, 0.014, 1}, {960, 0.008, 0.6}}, chance.Near1(0.04))
        .Add(DieOnDie(chance), 0, 0.5);
}

// The wide scatter lets gaps vary from 18 to 72 ms, which keeps the rattle from sounding like a
// beat.
Waveform DiceCup(Chance& chance) {
    return Repeat(chance, KnockInCup, {.count = 16, .gap = 0.045, .scatter = 0.6});
}

Waveform CupMove(Chance& chance) {
    return Hiss(chance, {0.3, 500, 800, 0.4, 2}).Add(KnockInCup(chance), 0.27, 0.5);
}

// A wire cage turning over with dice inside.
Waveform Hourglass(Chance& chance) {
    // A sharpness of 6 narrows the band to a sixth of its centre, so the hiss comes close to a
    // pitched tone.
    return Hiss(chance, {0.8, 700, 1100, 0.5, 6})
        .Add(Repeat(chance, DiceInHand, {.count = 4, .gap = 0.12, .gainFactor = 0.7}), 0.35);
}

Waveform BallLap(Chance& chance) {
    return Hiss(chance, {0.6, 1500, 1100, 0.5, 4});
}

// The gaps grow from 0.2 s to about 0.32 s while a lap lasts 0.6 s, so the laps overlap without a
// silence. Scatter is 0 because uneven gaps would spoil the steady slowing.
Waveform BallSpin(Chance& chance) {
    return Repeat(chance, BallLap,
                  {.count = 8, .gap = 0.2, .gapFactor = 1.08, .gainFactor = 0.92, .scatter = 0});
}

// The gaps shrink by a quarter each time, 150, 112, 84 ms and so on, like a ball bouncing lower
// and lower.
Waveform BallInCup(Chance& chance) {
    return Repeat(chance, DieOnDie,
                  {.count = 10, .gap = 0.15, .gapFactor = 0.75, .gainFactor = 0.82});
}

// The pitch is drawn on each call, so the murmurs in CasinoFloor, about eight at a time, sound
// like different voices.
Waveform Murmur(Chance& chance) {
    const double hertz = chance.Between(250, 900);
    return Hiss(chance, {0.5, hertz, hertz * 0.8, 0.4, 4});
}

Waveform CasinoFloor(Chance& chance) {
    Waveform sound = Repeat(chance, Murmur, {.count = 50, .gap = 0.06});
    sound.Add(Repeat(chance, DropChips, {.count = 6, .gap = 0.45, .scatter = 0.7}), 0.3, 0.4);
    return sound.Add(Repeat(chance, Bell, {.count = 3, .gap = 0.15}), 1.4, 0.15);
}

// Record scales each finished sound to the peak given here, so the gains inside the functions
// above only balance the parts of one effect against each other.
constexpr auto kRecipes = std::to_array<Recipe>({
    {Effect::ButtonDown, 0.45, ButtonDown},
    {Effect::ButtonUp, 0.35, ButtonUp},
    {Effect::PickUpChip, 0.5, PickUpChips<1>},
    {Effect::PickUpChips, 0.55, PickUpChips<5>},
    {Effect::DropChip, 0.65, DropChip},
    {Effect::DropChips, 0.7, DropChips},
    {Effect::Shuffle, 0.5, Shuffle},
    {Effect::Deal, 0.5, Deal},
    {Effect::CardFromShoe, 0.45, CardFromShoe},
    {Effect::GatherCards, 0.4, GatherCards},
    {Effect::ShakeDice, 0.6, ShakeDice},
    {Effect::RollDice, 0.7, RollDice},
    {Effect::DiceCup, 0.6, DiceCup},
    {Effect::CupMove, 0.4, CupMove},
    {Effect::Hourglass, 0.5, Hourglass},
    {Effect::BallSpin, 0.35, BallSpin},
    {Effect::BallInCup, 0.6, BallInCup},
    {Effect::CasinoFloor, 0.3, CasinoFloor},
});

}  // namespace

// The span views a constant that lasts as long as the program, so callers may keep it.
std::span<const Recipe> TableRecipes() {
    return kRecipes;
}

}  // namespace tarrowyn::assets
