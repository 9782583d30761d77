// The library vremiks-svg.so: Qt Svg for the rare pictures the program does not
// have drawn already (the title picture at a scale other than 1 and 2), loaded
// only when one is asked for, so that the start does not load Qt Svg.

#include "windows/svg_library.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>

extern "C" Q_DECL_EXPORT bool vremiks_svg_render(const QString& файл, QPainter* на,
                                                 const QRectF& где) {
    QSvgRenderer рисунок(файл);
    if (!рисунок.isValid()) return false;
    рисунок.render(на, где);
    return true;
}
