// The charts window comes from a library loaded when the charts are first asked
// for. A library that is missing or cannot be loaded gives the common error
// message then, and the program goes on without the charts.

#include "app/charts_library.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include "support.h"
#include "windows/charts.h"
#include "windows/menu.h"
#include "windows/report.h"

namespace {

class Библиотека_диаграмм : public тест::GUI {
  protected:
    void TearDown() override {
        библиотека_диаграмм::указать_файл({});
        тест::GUI::TearDown();
    }
};

TEST_F(Библиотека_диаграмм, без_неё_общее_сообщение_и_программа_работает_дальше) {
    QFile настоящая(QStringLiteral(VREMIKS_CHARTS_LIBRARY));
    ASSERT_TRUE(настоящая.open(QIODevice::ReadOnly));
    const QByteArray начало = настоящая.read(4096);
    struct Случай {
        const char* что;
        QString файл;
        QByteArray байты;  // written into the file first, unless it is to be missing
        bool нет_файла;
        int номер;
    };
    const QString здесь = QDir::currentPath();
    const Случай случаи[] = {
        {"файла нет", здесь + "/нет/vremiks-charts.so", {}, true, 53},
        {"пустой файл", здесь + "/пустая.so", {}, false, 48},
        {"обрезанная библиотека", здесь + "/обрезанная.so", начало, false, 48},
        {"чужая библиотека",
         QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6",
         {},
         false,
         48},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        if (!с.нет_файла && с.файл.startsWith(здесь)) тест::записать_файл(с.файл, {});
        if (!с.байты.isEmpty()) {
            QFile ф(с.файл);
            ASSERT_TRUE(ф.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(ф.write(с.байты), с.байты.size());
        }
        библиотека_диаграмм::указать_файл(с.файл);
        новый_случай();
        в_меню();
        нажать(окна::Меню::Отчет3);
        нажать(окна::Отчет11::Диаграмма);
        const QString описание = с.номер == 53 ? "Файл не найден: " + с.файл
                                               : "Ошибка при загрузке библиотеки " + с.файл;
        EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(с.номер, описание)});
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
        EXPECT_FALSE(закончена());
        // The rest of the program works: back to the menu and into the report again.
        нажать(окна::Отчет11::Возврат);
        нажать(окна::Меню::Отчет3);
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
    }

    // With the library in place again the charts open in the same run.
    библиотека_диаграмм::указать_файл({});
    сообщения.clear();
    нажать(окна::Отчет11::Диаграмма);
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), (QStringList{окна::Диаграммы::имя, окна::Отчет11::имя}));
}

}  // namespace
