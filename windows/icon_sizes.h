#pragma once
// The sizes, in pixels, of the program's window icon as PNG files
// (resources/icons/vremiks-N.png): those a desktop asks a window for, from the
// title bar to the task switcher. tools/icons.cpp renders them from icon.svg.

#include <array>

namespace окна {

inline constexpr std::array<int, 7> размеры_значка = {16, 22, 24, 32, 48, 64, 128};

}  // namespace окна
