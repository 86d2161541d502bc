/*
 * Draws the objects that the court figures hold, as rows of letters that the livery turns into
 * pixels. Each function returns one strip with four emblems, in the suit order diamonds, clubs,
 * hearts and spades, and Figure in courts.cpp crops out the one it needs. The three strips share
 * one grid because a single crop rule serves them all: 22 rows of four 9-pixel emblems with a
 * column between neighbours, 39 characters in a row.
 */
#include "assets/cards/court_parts.h"

namespace tarrowyn::assets {

// An axe, an orb, a sceptre and a sword.
Canvas KingEmblems(const Livery& livery) {
    // Two rows stand on each source line, read left to right and then down. A character lost from
    // one row would shift the emblems to its right out of their crop. The livery shows in just two
    // places here: the orb's 2 takes the trim and the sword's hilt has a 1 for the robe.
    return livery.Stamped({
        "....k.... ....k.... .kk...kk. ....k....", "...kgk... ...kgk... krrk.krrk ...kwk...",
        "...knk.k. ..kgggk.. krwrkrrrk ..kwlsk..", "kk.knkksk ...kgk... krrrrrrrk ..kwlsk..",
        "kskknkswk ..kkgkk.. .krrrrrk. ..kwlsk..", "ksssgsswk .k22g22k. ..krrrk.. ..kwlsk..",
        "ksssgsswk k2w2g222k .kgkrkgk. ..kwlsk..", "kskknkswk kgggggggk .kgggggk. ..kwlsk..",
        "kk.knkksk k2222222k ..kgggk.. ..kwlsk..", "...knk.k. .k22222k. ...kgk... ..kwlsk..",
        "...knk... ..kkkkk.. ...kgk... ..kwlsk..", "...knk... ...kgk... ...kgk... ..kwlsk..",
        "...knk... ..kgggk.. ...kgk... ..kwlsk..", "...knk... ...kgk... ...kgk... ..kwlsk..",
        "...knk... ...kgk... ..kgogk.. ..kwlsk..", "...knk... ...kgk... ...kgk... ..kwlsk..",
        "...knk... ...kgk... ...kgk... ..kwlsk..", "...knk... ...kgk... ...kgk... ..kwlsk..",
        "...knk... ...kgk... ...kgk... kkkkkkkkk", "...knk... ...kgk... ...kgk... kggg1gggk",
        "...knk... ...kgk... ...kgk... .kkknkkk.", "...knk... ...kgk... ...kgk... ...knk...",
    });
}

// A mirror, a marigold, a rose and a tulip.
Canvas QueenEmblems(const Livery& livery) {
    // Only the mirror has a livery letter, the 1 in its handle. The three flowers look the same
    // whatever livery is passed. Their long plain stems fill the grid down to row 22, where the
    // hand takes hold.
    return livery.Stamped({
        "...kkk... ......... ......... .k..k..k.", "..kgggk.. ...kkk... ..kkkkk.. kpkkpkkpk",
        ".kgsssgk. .kkgggkk. .krrrrrk. kppkpkppk", "kgswsssgk kggkgkggk krrdddrrk kpwpkpppk",
        "kgwssssgk kgggngggk krdrrrdrk kpwpkpppk", "kgsssswgk .kknnnkk. krdrddrrk kpppkpppk",
        "kgssswsgk kgggngggk krrdrrrdk kpppkpppk", ".kgsssgk. kggkgkggk .krrdddk. .kpppppk.",
        "..kgggk.. .kkgggkk. ..kkkkk.. ..kkkkk..", "...k1k... ...kkk... ...GkG... ....k....",
        "..kgggk.. ....k.... ....k.... ....k....", "...kgk... ....k.kk. ....k.kk. ....k.kk.",
        "...kgk... ....kkGGk ....kkGGk ....kkGGk", "...kgk... .kk.kGkk. .kk.kGkk. .kk.kGkk.",
        "...kgk... kGGkkk... kGGkkk... kGGkkk...", "...kgk... .kkGk.... .kkGk.... .kkGk....",
        "...kgk... ....k.... ....k.... ....k....", "...kgk... ....k.... ....k.... ....k....",
        "...kgk... ....k.... ....k.... ....k....", "...kgk... ....k.... ....k.... ....k....",
        "...kgk... ....k.... ....k.... ....k....", "...kgk... ....k.... ....k.... ....k....",
    });
}

// A herald's trumpet, a spear, a quill and a halberd.
Canvas JackEmblems(const Livery& livery) {
    // The trumpet's banner and the collar of the spear take the robe's colour through 1, while the
    // quill and the halberd have no livery letters. The trumpet is the emblem of diamonds, so its
    // crop starts at column 0, and the halberd of spades starts at column 30.
    return livery.Stamped({
        "kkkkkkkkk ....k.... .....kk.. ....k....", "kgcgggogk ...kwk... ....kwwk. ...ksk...",
        ".kgcgogk. ..kwssk.. ...kwwwk. ...ksk.k.", "..kgggk.. ..kwssk.. ...kwswwk ...kskksk",
        "...kgk... .kwwsssk. ..kwwswwk kk.kskswk", "...kgkkk. ..kwssk.. ..kwswwk. kskkssswk",
        "...kg111k ...kgk... .kwwswwk. .ksslsswk", "...kg1g1k ..k111k.. .kwwswkk. ..kkssswk",
        "...kg111k .k11111k. .kwswwwk. ...knkswk", "...kg1g1k .k1knk1k. .kwswwk.. ...knkksk",
        "...kg111k ..kknkk.. .kwswwk.. ...knk.k.", "...kg1k1k ...knk... ..kswk... ...knk...",
        "...kgk.k. ...knk... ..kswk... ...knk...", "...kgk... ...knk... ...kk.... ...knk...",
        "...kgk... ...knk... ....k.... ...knk...", "...kgk... ...knk... ....k.... ...knk...",
        "...kgk... ...knk... ....k.... ...knk...", "...kgk... ...knk... ....k.... ...knk...",
        "...kgk... ...knk... ....k.... ...knk...", "...kgk... ...knk... ....k.... ...knk...",
        "...kgk... ...knk... ....k.... ...knk...", "...kgk... ...knk... ....k.... ...knk...",
    });
}

}  // namespace tarrowyn::assets
