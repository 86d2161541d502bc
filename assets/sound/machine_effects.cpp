// The sounds of the slot machines' metalwork.

#include <array>

#include "assets/sound/recipes.h"

namespace tarrowyn::assets {
namespace {

// A thin disc: bright modes, far from harmonic.
Waveform Coin(Chance& chance) {
    Waveform clink = Ring({{3150, 0.045, 0.6},
                           {3190, 0.04, 0.4},
                           {5450, 0.035, 0.8},
                           {7300, 0.025, 0.6},
                           {9600, 0.015, 0.4}},
                          chance.Near1(0.06));
    return clink.Add(Click(chance, 6000), 0, 1.2);
}

Waveform SteelTray(Chance& chance) {
    return Ring({{390, 0.04, 0.6}, {710, 0.05, 0.7}, {1180, 0.035, 0.6}, {1730, 0.03, 0.4}},
                chance.Near1(0.015));
}

Waveform CoinSettling(Chance& chance) {
    return Repeat(chance, Coin, {.count = 4, .gap = 0.065, .gapFactor = 0.65, .gainFactor = 0.55});
}

Waveform CoinInTray(Chance& chance) {
    return CoinSettling(chance).Add(SteelTray(chance), 0, 0.8);
}

template <int kCoins>
Waveform CoinsInTray(Chance& chance) {
    return Repeat(chance, CoinInTray, {.count = kCoins, .gap = 0.105});
}

// The heap slides and comes to rest.
Waveform Rattle(Chance& chance) {
    return Repeat(chance, CoinSettling,
                  {.count = 9, .gap = 0.035, .gapFactor = 1.1, .gainFactor = 0.8})
        .Add(SteelTray(chance), 0, 0.6);
}

Waveform Thud(Chance& chance) {
    return Ring({{105, 0.035, 1}, {235, 0.022, 0.9}, {540, 0.014, 0.6}, {1320, 0.008, 0.4}})
        .Add(Click(chance, 2200), 0, 0.9);
}

Waveform Pawl(Chance& chance) {
    return Ring({{760, 0.004, 0.6}, {1650, 0.004, 0.8}, {3100, 0.002, 0.4}}, chance.Near1(0.04))
        .Add(Click(chance, 2800), 0, 0.6);
}

// Through the slot, down the chute and into the box. The game waits for every coin.
Waveform InsertCoin(Chance& chance) {
    Waveform sound = Coin(chance);
    sound.Add(Hiss(chance, {0.12, 5200, 3400, 0.4, 5}), 0.01, 0.5);
    sound.Add(Coin(chance), 0.11, 0.4);
    return sound.Add(Thud(chance), 0.12, 0.45);
}

// The ratchet winds down, the catch lets go, and the spring takes the arm back.
Waveform ArmPull(Chance& chance) {
    Waveform sound =
        Repeat(chance, Pawl,
               {.count = 12, .gap = 0.055, .gapFactor = 0.94, .gainFactor = 1.04, .scatter = 0.1});
    sound.Add(Thud(chance), 0.5, 1.2);
    sound.Add(Ring({{172, 0.07, 0.4}, {181, 0.07, 0.4}, {523, 0.05, 0.2}}), 0.52);
    sound.Add(Hiss(chance, {0.35, 700, 1500, 0.5, 3}), 0.55, 0.4);
    return sound.Add(Thud(chance), 0.9, 0.45);
}

Waveform ReelStop(Chance& chance) {
    return Thud(chance).Add(Pawl(chance), 0.035, 0.5);
}

Waveform Rumble(Chance& chance) {
    return Hiss(chance, {0.4, 260, 300, 0.5, 3});
}

// Effects do not loop, so this outlasts any phase of a spin; the next phase cuts it off.
Waveform Whirr(Chance& chance, int ticksPerSecond) {
    constexpr int kSeconds = 3;
    constexpr int kRumblesPerSecond = 10;
    Waveform sound =
        Repeat(chance, Pawl,
               {.count = kSeconds * ticksPerSecond, .gap = 1.0 / ticksPerSecond, .scatter = 0.12});
    return sound.Add(
        Repeat(
            chance, Rumble,
            {.count = kSeconds * kRumblesPerSecond, .gap = 1.0 / kRumblesPerSecond, .scatter = 0}),
        0, 0.4);
}

Waveform AllReels(Chance& chance) {
    return Whirr(chance, 36);
}

// One reel stops and the rest run on.
template <int kTicksPerSecond>
Waveform FewerReels(Chance& chance) {
    return ReelStop(chance).Add(Whirr(chance, kTicksPerSecond), 0, 0.5);
}

constexpr auto kRecipes = std::to_array<Recipe>({
    {Effect::InsertCoin, 0.55, InsertCoin},
    {Effect::OneCoin, 0.6, CoinsInTray<1>},
    {Effect::TwoCoins, 0.6, CoinsInTray<2>},
    {Effect::ThreeCoins, 0.6, CoinsInTray<3>},
    {Effect::FourCoins, 0.6, CoinsInTray<4>},
    {Effect::SomeCoins, 0.65, CoinsInTray<10>},
    {Effect::ManyCoins, 0.7, CoinsInTray<30>},
    {Effect::Rattle, 0.55, Rattle},
    {Effect::ArmPull, 0.65, ArmPull},
    {Effect::Reels1, 0.35, AllReels},
    {Effect::Reels2, 0.7, FewerReels<27>},
    {Effect::Reels3, 0.7, FewerReels<20>},
    {Effect::ReelStop, 0.7, ReelStop},
});

}  // namespace

std::span<const Recipe> MachineRecipes() {
    return kRecipes;
}

}  // namespace tarrowyn::assets
