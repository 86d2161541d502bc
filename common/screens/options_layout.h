// The controls that all options screens share, and their images.
#pragma once

#include <string_view>

#include "common/display/button.h"

namespace tarrowyn {

inline constexpr std::string_view kOptionsSheet = "spr\\options.img";

inline constexpr int kTickedImage = 0;
inline constexpr int kUntickedImage = 2;
inline constexpr int kCancelImage = 4;
inline constexpr int kAcceptImage = 6;
inline constexpr int kEditBoxImage = 8;

// The column in which the controls stand.
inline constexpr int kOptionsLeft = 92;
inline constexpr int kOptionsRight = 228;

inline constexpr Size kTickSize{17, 17};
inline constexpr Size kEditBoxSize{kOptionsRight - kOptionsLeft, 17};
inline constexpr Size kAnswerSize{kEditBoxSize.width / 2, 17};

constexpr Button CancelButton(int top) {
    return {RectAt({kOptionsLeft, top}, kAnswerSize), kCancelImage};
}

constexpr Button AcceptButton(int top) {
    return {RectAt({kOptionsLeft + kAnswerSize.width, top}, kAnswerSize), kAcceptImage};
}

}  // namespace tarrowyn
