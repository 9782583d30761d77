// The AppStream metadata names each screenshot with its size, which software
// centres use to lay out the page before the picture arrives: each size is the
// size of the picture in docs/screenshots/ that the address names, so that a
// window that grows or shrinks cannot leave its size behind.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtEndian>

#include "printing.h"

namespace {

const QString корень = QStringLiteral(VREMIKS_SOURCE_DIR);

// The width and height a PNG file's header gives; an invalid size when the
// file is missing or is no PNG.
QSize размер_png(const QString& путь) {
    QFile файл(путь);
    if (!файл.open(QIODevice::ReadOnly)) return {};
    const QByteArray начало = файл.read(24);
    // The signature, then the IHDR chunk: length, type, width, height.
    if (начало.size() < 24 || !начало.startsWith("\x89PNG\r\n\x1a\n") ||
        начало.mid(12, 4) != "IHDR")
        return {};
    const auto число = [&](int где) {
        return static_cast<int>(qFromBigEndian<quint32>(начало.constData() + где));
    };
    return {число(16), число(20)};
}

TEST(Метаданные, размеры_снимков_как_у_картинок_в_docs_screenshots) {
    QFile файл(корень + "/resources/ru.vremiks.vremiks.metainfo.xml");
    ASSERT_TRUE(файл.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&файл);
    int снимков = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QStringLiteral("image")) continue;
        const auto атрибуты = xml.attributes();
        const QSize записано(атрибуты.value("width").toInt(), атрибуты.value("height").toInt());
        const QString адрес = xml.readElementText();
        const QString картинка = корень + "/docs/screenshots/" + QFileInfo(адрес).fileName();
        SCOPED_TRACE(адрес.toStdString());
        const QSize есть = размер_png(картинка);
        ASSERT_TRUE(есть.isValid()) << "нет картинки " << картинка.toStdString();
        EXPECT_EQ(записано.width(), есть.width());
        EXPECT_EQ(записано.height(), есть.height());
        ++снимков;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(снимков, 0);
}

}  // namespace
