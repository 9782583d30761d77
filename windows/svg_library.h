#pragma once
// The door into vremiks-svg.so (windows/svg_library.cpp), loaded through
// app/libraries.h when a picture must be rendered from its SVG file.

class QPainter;
class QRectF;
class QString;

namespace окна::svg {

inline constexpr char файл_библиотеки[] = "vremiks-svg.so";
inline constexpr char имя_входа[] = "vremiks_svg_render";
// Renders the SVG file (a resource path) into the rectangle; false when it is not SVG.
using Нарисовать = bool (*)(const QString& файл, QPainter* на, const QRectF& где);

}  // namespace окна::svg
