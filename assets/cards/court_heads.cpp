/*
 * Draws the heads of the king, queen, jack and jester from rows of letters, and holds the one
 * routine that turns such rows into a canvas in a livery's colours. The court heads are 24 columns
 * wide, so that at the place Figure gives them they sit centred on the figure's axis. They are
 * painted after the clothes, and their lowest rows lie over the collar. The jester is larger and
 * goes straight onto the joker card.
 */
#include "assets/cards/court_parts.h"

namespace tarrowyn::assets {

// Five letters get their colours here: four from the livery, and e, which is blue in every livery.
// Upper and lower case differ, as h and H are two shades. The other letters are passed on without
// a colour, for Stamp to read as it does in plain stamps.
Canvas Livery::Stamped(const std::vector<std::string_view>& rows) const {
    return Stamp(rows, {{'1', robe}, {'2', trim}, {'h', hair}, {'H', hairShade}, {'e', kBlue}});
}

// 30 rows high. Both eyes are spelled ekw in the same order instead of mirrored, so the king looks
// to one side; Figure flips the head to turn his gaze. The beard is made of h and H, so it follows
// the livery's hair colour.
Canvas KingHead(const Livery& livery) {
    return livery.Stamped({
        "...........kk...........", "..kk......kggk......kk..", ".kggk..kk.kggk.kk..kggk.",
        ".kggk.k11kkggkk11k.kggk.", "..kggk111kggggk111kggk..", "..kgggk1kggggggk1kgggk..",
        "..kggggkggg22gggkggggk..", "...kg2gggg2222gggg2gk...", "...kggggggg22gggggggk...",
        "...kooooooooooooooook...", "..kkkkkkkkkkkkkkkkkkkk..", "..khhkcccccccccccckhhk..",
        ".khhHkHHHHccccHHHHkHhhk.", ".khHkcccccccccccccckHhk.", ".khHkckkkkcccckkkkckHhk.",
        ".khHkccekwccoccekwckHhk.", "khhHkcccccccocccccckHhhk", "khHhkcccccccocccccckhHhk",
        "khHhkHccccoooccccHHkhHhk", "khhHkhHcHHHHHHHHcHhkHhhk", "kHhhkhHHhhhHHhhhHHhkhhHk",
        ".kHkkhhhhHHrrHHhhhhkkHk.", "..k.khHHHhhhhhhHHHhk.k..", "....khhhhhHhhHhhhhhk....",
        ".....khHhhHhhHhhHhk.....", ".....khhHhhhhhhHhhk.....", "......khhHhHHhHhhk......",
        ".......kkhhhhhhkk.......", ".........kkhhkk.........", "...........kk...........",
    });
}

// 31 rows, of which the first is blank and sets the crown one row lower than the king's. The last
// rows are neck and shoulders, with the trim's colour in the necklace, and they cover the top of
// the dress.
Canvas QueenHead(const Livery& livery) {
    return livery.Stamped({
        "........................", "...........kk...........", "......kk..kwwk..kk......",
        ".....kwwk.kggk.kwwk.....", "......kgkkggggkkgk......", "......kggkg11gkggk......",
        ".....kkgggg11ggggkk.....", "....khkg2gggggg2gkhk....", "...khhkooooooooookhhk...",
        "...khhhkkkkkkkkkkhhhk...", "..khhHhhhhHccHhhhhHhhk..", "..khHhhhHHccccHHhhhHhk..",
        "..khHhHHccccccccHHhHhk..", "..khhHccnnccccnnccHhhk..", "..khHkcccccccccccckHhk..",
        "..khHkkkkkcccckkkkkHhk..", ".khhHkcekwccccekwckHhhk.", ".khHhkcccccccccccckhHhk.",
        ".khHhkcccccocccccckhHhk.", ".khhHkcccccooccccckHhhk.", "khhHhgkcccccccccckghHhhk",
        "khHhhgkcccrrrrccckghhHhk", "khHhhHHkcccrrccckHHhhHhk", "khhHhhHHkcccccckHHhhHhhk",
        ".khhHhhHHkkkkkkHHhhHhhk.", ".khHhhkkkcccccckkkhhHhk.", "..khhkccgccccccgcckhhk..",
        "...kkccccggccggcccckk...", "......ccccc22ccccc......", "........ccc22ccc........",
        "..........cccc..........",
    });
}

// 29 rows. The cap takes the robe's colour and its plume the trim's. The plume hangs to one side,
// so flipping this head changes its outline as well as the gaze. The white collar at the bottom
// lies over the tabard.
Canvas JackHead(const Livery& livery) {
    return livery.Stamped({
        "...............kkkkk....", ".............kk22222kk..", "......kkkkkkk222www222k.",
        "....kk111111k22wkkkk22k.", "..kk11111111k2wk11kkk2k.", ".k111111111k2wk11111kk..",
        "k1111111111kggk111111k..", "k1111111111kggk111111k..", ".kk11111111kkk111111k...",
        "...kkggggggggggggggk....", "...kkkkkkkkkkkkkkkkkk...", "...khhhhHhhhHhhhhhhhk...",
        "..khhHhHccHHcccHHhHhhk..", "..khHkcnnnccccnnnckHhk..", "..khHkcccccccccccckHhk..",
        "..khHkckkkcccckkkckHhk..", "..khHkcekwccocekwckHhk..", "..khHkccccccoccccckHhk..",
        ".khhHkccccccoccccckHhhk.", ".khHhkcccccooccccckhHhk.", "khhHhkcccccccccccckhHhhk",
        "khHhhHkcccrrrrccckHhhHhk", ".khhHkkcccccccccckkHhhk.", "..kkk..kkcccccckk..kkk..",
        ".....kkwskkkkkkswkk.....", "....kwwswwswwswwswwk....", "....kwswwswwwwswwswk....",
        ".....kkwkkwkkwkkwkk.....", ".......k..k..k..k.......",
    });
}

// 30 columns by 34 rows. It uses no h, H or e, so a livery with just a robe and a trim is enough,
// which is what Joker passes. The eyes are symmetrical and look straight ahead.
Canvas JesterHead(const Livery& livery) {
    return livery.Stamped({
        "..............kkkk............", "............kk2222kk..........",
        "...........k22222222k.kk......", "..........k22222kkk22kggk.....",
        "...kkkk...k2222k...kkkgok.....", "..k1111kk.k2222k..kkkkkk......",
        ".k1111111kk22222kk111111kk....", ".k11kk1111k22222k111111111k...",
        "k11k..k1111k222k11111kkk111k..", "k1k...k1111k222k1111k...kk1k..",
        "kkk....k111k222k1111k.....kkk.", "ggk....k111k222k111k.....kggk.",
        "gok...kkkkkkkkkkkkkkk....kgok.", "kk....kgggggggggggggk.....kk..",
        "......kkkkkkkkkkkkkkk.........", "......kcccccccccccck..........",
        "......kcnnnccccnnnck..........", "......kcccccccccccck..........",
        "......kckkkcccckkkck..........", "......kcwkwccccwkwck..........",
        "......kcccccrrccccck..........", "......kckcccrrccckck..........",
        "......kcckcccccckcck..........", ".......kcckkkkkkcck...........",
        ".......kccrwwwwrcck...........", "........kccrrrrcck............",
        "....kkkkkkkcccckkkkkkk........", "..kk1111k22kkkk22k1111kk......",
        ".k11111k2222kk2222k11111k.....", "kgk111kk222k11k222kk111kgk....",
        ".k.kkk.k22k1111k22k.kkk.k.....", ".......kgk.k11k.kgk...........",
        "........k..kggk..k............", "............kk................",
    });
}

}  // namespace tarrowyn::assets
