// Draws the window icon and the title picture from their SVG files and writes
// their pixels as C++ arrays, compiled into the program (windows/pictures.h), and
// the icon as PNG files for the desktop's icon theme. Run by the build.
//
//   vremiks_pictures icon.svg title.svg pictures.cpp ICON_DIR

#include "windows/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

void добавить_точки(QByteArray& текст, const QImage& снимок) {
    int в_ряду = 0;
    for (int y = 0; y < снимок.height(); ++y) {
        const auto* ряд = reinterpret_cast<const std::uint32_t*>(снимок.constScanLine(y));
        for (int x = 0; x < снимок.width(); ++x) {
            текст += "0x" + QByteArray::number(ряд[x], 16) + (++в_ряду % 12 ? "," : ",\n");
        }
    }
    текст += '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "vremiks_pictures ICON.svg TITLE.svg OUTPUT.cpp ICON_DIR\n");
        return 2;
    }
    QGuiApplication приложение(argc, argv);
    QSvgRenderer значок(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer титул(QString::fromLocal8Bit(argv[2]));
    if (!значок.isValid() || !титул.isValid()) return 1;
    const QDir папка(QString::fromLocal8Bit(argv[4]));
    if (!QDir().mkpath(папка.path())) return 1;

    QByteArray текст =
        "// Made by vremiks_pictures from resources/icon.svg and resources/title.svg.\n"
        "#include \"windows/pictures.h\"\n\n"
        "namespace окна {\n\nalignas(64) const std::uint32_t точки_значков[] = {\n";
    qsizetype точек = 0;
    for (const int размер : окна::размеры_значка) {
        QImage снимок(размер, размер, QImage::Format_ARGB32_Premultiplied);
        снимок.fill(Qt::transparent);
        QPainter p(&снимок);
        значок.render(&p, QRectF(0, 0, размер, размер));
        p.end();
        добавить_точки(текст, снимок);
        точек += размер * размер;
        const QString png = папка.filePath(QStringLiteral("vremiks-%1.png").arg(размер));
        if (!снимок.convertToFormat(QImage::Format_ARGB32).save(png, "PNG")) return 1;
    }
    текст += "};\nstatic_assert(sizeof(точки_значков) == sizeof(std::uint32_t) * " +
             QByteArray::number(точек) + ");\n\n";

    // What the title window draws of the SVG at its size at 96 and at 192 dots per
    // inch (or scale 2).
    for (const int раз : {1, 2}) {
        QImage снимок(окна::ширина_готовой_картинки * раз, окна::высота_готовой_картинки * раз,
                      QImage::Format_RGB32);
        снимок.fill(QColor::fromRgb(окна::фон_титула));
        QPainter p(&снимок);
        титул.render(&p, QRectF(0, 0, снимок.width(), снимок.height()));
        p.end();
        const QByteArray имя = раз == 1 ? "готовая_картинка" : "готовая_картинка_вдвое";
        текст += "alignas(64) const std::uint32_t " + имя + "[] = {\n";
        добавить_точки(текст, снимок);
        текст += "};\nstatic_assert(sizeof(" + имя + ") == sizeof(std::uint32_t) * " +
                 QByteArray::number(раз * раз) +
                 " *\n              ширина_готовой_картинки * высота_готовой_картинки);\n\n";
    }
    текст += "}  // namespace окна\n";

    QFile файл(QString::fromLocal8Bit(argv[3]));
    if (!файл.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        файл.write(текст) != текст.size()) {
        return 1;
    }
    return 0;
}
