// What a person may discard, and how a computer player judges five cards.
#pragma once

#include "games/poker/grading.h"

namespace tarrowyn::poker {

// Two of seven; in the draw up to three cards, or four beside an ace when no other ace goes.
bool MayDiscard(const Variant& variant, const SevenCards& cards, Marks marks);

struct Evaluation {
    Grade finalgrade = Grade::HighCard;
    // The hand's strength with what it might draw to, on the scale of the grades.
    int falsegrade = 0;
    Marks discards;
};

// Draws a random number for a low pair, which is sometimes broken for an inside straight.
Evaluation Evaluate(const FiveCards& cards);

}  // namespace tarrowyn::poker
