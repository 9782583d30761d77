// The window flow of the shell: title, menu, the end of the program.

#include <QWindow>
#include <algorithm>

#include "support.h"
#include "windows/menu.h"
#include "windows/title.h"
#include "windows/windows.h"

namespace Меню = окна::Меню;
namespace Титул = окна::Титул;

namespace {

using тест::GUI;

TEST_F(GUI, старт_показывает_только_титул_а_главное_меню_сменяет_его) {
    запустить();
    EXPECT_EQ(видимые(), QStringList{окна::Титул::имя});
    EXPECT_EQ(открытое(окна::Титул::имя)->windowTitle(), "Vremiks");

    нажать(Титул::Меню);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    // The title window goes away as the menu appears, and this change must not count as closing
    // the last window.
    EXPECT_FALSE(закончена());
    // Starting opens no data file.
    EXPECT_FALSE(тест::файл_есть("Money.dat"));
    // The test runs in a new, empty directory, so a file found here could only have been created
    // by the start or the menu.
    EXPECT_FALSE(тест::файл_есть("Result.dat"));
    EXPECT_FALSE(тест::файл_есть("Tariff.dat"));
}

// The menu holds its seven designed commands in the order the help lists them,
// and besides them only the commands of windows of the list: every button of the
// menu, top to bottom, is compared, so that a button too many or missing fails.
TEST_F(GUI, меню_держит_семь_кнопок_в_порядке_справки) {
    struct Команда {
        QString имя, надпись;
    };
    const Команда задуманные[] = {
        {Меню::Удаление1, "Очистка базы данных"},
        {Меню::Тарифы1, "Часовые тарифы"},
        {Меню::Кредит, "Стоимость карты"},
        {Меню::Старт, "Ввод времени работы"},
        {Меню::Отчет3, "Отчет"},
        {Меню::Вызов_справки, "Справка"},
        {Меню::Выход1, "Выход"},
    };
    // The commands that open a window of the list, by its row, and the end.
    QStringList из_списка = {Меню::Выход1};
    for (const окна::Окно_программы& о : окна::все()) {
        for (const окна::Кнопка* кнопка : о.открывают) {
            if (кнопка && кнопка->окно() == окна::Меню::имя) из_списка << кнопка->имя();
        }
    }
    в_меню();
    QWidget* меню = окно(окна::Меню::имя);
    ASSERT_NE(меню, nullptr);
    EXPECT_EQ(меню->windowTitle(), "Меню");
    QList<QAbstractButton*> кнопки = меню->findChildren<QAbstractButton*>();
    std::sort(кнопки.begin(), кнопки.end(),
              [](const QAbstractButton* а, const QAbstractButton* б) { return а->y() < б->y(); });
    QStringList имена, надписи;
    for (const QAbstractButton* к : кнопки) {
        имена << к->objectName();
        надписи << к->text();
    }
    QStringList ожидаемые = из_списка;
    ожидаемые.sort();
    QStringList есть = имена;
    есть.sort();
    EXPECT_EQ(есть, ожидаемые) << "кнопки меню и команды меню в строках окон (windows/windows.cpp)";
    // The designed seven, in their order and with their captions, among them.
    QStringList задуманные_имена, задуманные_надписи, их_надписи;
    for (const Команда& к : задуманные) {
        задуманные_имена << к.имя;
        задуманные_надписи << к.надпись;
        const qsizetype где = имена.indexOf(к.имя);
        их_надписи << (где < 0 ? QString() : надписи[где]);
    }
    QStringList по_порядку;
    for (const QString& имя : имена) {
        if (задуманные_имена.contains(имя)) по_порядку << имя;
    }
    EXPECT_EQ(по_порядку, задуманные_имена);
    EXPECT_EQ(их_надписи, задуманные_надписи);
    // One above the other, none covering the next.
    for (qsizetype i = 1; i < кнопки.size(); ++i) {
        EXPECT_GE(кнопки[i]->y(), кнопки[i - 1]->geometry().bottom()) << имена[i].toStdString();
    }
}

TEST_F(GUI, выход_заканчивает_программу_сразу) {
    в_меню();
    нажать(Меню::Выход1);
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
}

TEST_F(GUI, закрытие_последнего_окна_рамкой_заканчивает_программу) {
    struct Случай {
        const char* что;
        bool до_меню;
    };
    for (const Случай с : {Случай{"титул", false}, Случай{"меню", true}}) {
        SCOPED_TRACE(с.что);
        // The first case leaves the program marked as ended. Without this reset закончена() would
        // already be true in the second case, whatever closing the menu did.
        формы::сбросить_окончание();
        if (с.до_меню) {
            в_меню();
            открытое(окна::Меню::имя)->close();
        } else {
            запустить();
            открытое(окна::Титул::имя)->close();
        }
        тест::обработать_события();
        EXPECT_TRUE(закончена());
        EXPECT_TRUE(видимые().isEmpty());
    }
}

TEST_F(GUI, окно_по_имени_одно_и_после_выгрузки_создаётся_заново) {
    в_меню();
    QWidget* первое = формы::показать(окна::Меню::имя);
    // Showing a window that is already open returns the same object instead of making a second
    // one.
    EXPECT_EQ(формы::показать(окна::Меню::имя), первое);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    формы::выгрузить(окна::Меню::имя);
    EXPECT_EQ(окно(окна::Меню::имя), nullptr);
    формы::показать(окна::Меню::имя);
    тест::обработать_события();
    // Only existence is checked, not a pointer different from первое: the new window may be
    // allocated at the address of the old one.
    EXPECT_NE(окно(окна::Меню::имя), nullptr);
    // The menu is shown again before events are processed, so the short time without any window
    // must not end the program.
    EXPECT_FALSE(закончена());
}

// Captions are the windows' own: the platform appends the application's display
// name to every caption but the one equal to it ("Меню — Vremiks"), unless the
// program sets none, which shows as the display name following the application
// name. The desktop still knows the program by its name and launcher entry.
TEST_F(GUI, заголовки_окон_без_имени_программы) {
    EXPECT_EQ(QApplication::applicationName(), "Vremiks");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "ru.vremiks.vremiks");
    // With no display name set, Qt returns the application name instead. Changing that name and
    // seeing the display name follow shows that none was set.
    QApplication::setApplicationName(QStringLiteral("Проба"));
    const QString отображаемое = QGuiApplication::applicationDisplayName();
    // The name is put back before the check because the application object outlives this test, and
    // a changed name would leak into later ones.
    QApplication::setApplicationName(QStringLiteral("Vremiks"));
    EXPECT_EQ(отображаемое, "Проба");

    в_меню();
    EXPECT_EQ(открытое(окна::Меню::имя)->windowTitle(), "Меню");
    // The caption is checked on the native window object as well as on the widget. That object
    // exists only once the window has been created on the platform, which showing the menu has
    // done.
    EXPECT_EQ(открытое(окна::Меню::имя)->windowHandle()->title(), "Меню");
}

}  // namespace
