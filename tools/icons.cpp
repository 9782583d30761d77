// Renders the program's icon (resources/icon.svg) to the PNG files of the sizes
// a desktop asks a window for: the window icon is built from these, so that no
// SVG has to be rendered before the first window maps. The SVG itself is what
// the launcher installs.
//
//   vremiks_icons resources/icon.svg resources/icons

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "windows/icon_sizes.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "vremiks_icons ICON.svg OUTPUT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication приложение(argc, argv);
    QSvgRenderer рисунок(QString::fromLocal8Bit(argv[1]));
    if (!рисунок.isValid()) return 1;
    const QDir папка(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(папка.path());
    for (const int размер : окна::размеры_значка) {
        QImage снимок(размер, размер, QImage::Format_ARGB32_Premultiplied);
        снимок.fill(Qt::transparent);
        QPainter p(&снимок);
        p.setRenderHint(QPainter::Antialiasing);
        рисунок.render(&p, QRectF(0, 0, размер, размер));
        p.end();
        const QString путь = папка.filePath(QStringLiteral("vremiks-%1.png").arg(размер));
        if (!снимок.convertToFormat(QImage::Format_ARGB32).save(путь, "PNG")) return 1;
        std::printf("%s\n", qPrintable(путь));
    }
    return 0;
}
