#pragma once
// The pictures the program shows before anything else, drawn at build time from
// their SVG files (tools/pictures.cpp) into pixels compiled into the program, so
// that the first window maps and paints without rendering SVG or reading images:
// the window icon at the sizes a desktop asks a window for (resources/icon.svg,
// which is also installed for the launcher, with PNG files of the same sizes),
// and the title picture (resources/title.svg) at the size the title window has
// at 96 dots per inch and scale 1, and at twice that (192 dots per inch, or
// scale 2). At any other size the title window renders its SVG once, through
// the library that holds Qt Svg (windows/svg_library.h).

#include <array>
#include <cstdint>

namespace окна {

// The window icon: one square picture of each size, in pixels, the smallest first.
inline constexpr std::array<int, 5> размеры_значка = {16, 24, 32, 48, 64};
// Their pixels one after another, row by row, as QImage::Format_ARGB32_Premultiplied
// holds them.
extern const std::uint32_t точки_значков[];

inline constexpr double ширина_титула_мм = 164.6;
inline constexpr double высота_титула_мм = 99.7;
constexpr int точек_при_96(double мм) {
    return static_cast<int>(мм * 96 / 25.4 + 0.5);
}
inline constexpr int ширина_готовой_картинки = точек_при_96(ширина_титула_мм);
inline constexpr int высота_готовой_картинки = точек_при_96(высота_титула_мм);
// The background under the title picture.
inline constexpr std::uint32_t фон_титула = 0xFFFFE0C0u;
// Its pixels row by row, as QImage::Format_RGB32 holds them, at that size and at
// twice its width and height.
extern const std::uint32_t готовая_картинка[];
extern const std::uint32_t готовая_картинка_вдвое[];

}  // namespace окна
