// The window flow of the shell: title, menu, the end of the program.

#include <QWindow>

#include "support.h"
#include "windows/menu.h"
#include "windows/title.h"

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

TEST_F(GUI, меню_держит_семь_кнопок_в_порядке_справки) {
    в_меню();
    QWidget* меню = окно(окна::Меню::имя);
    ASSERT_NE(меню, nullptr);
    EXPECT_EQ(меню->windowTitle(), "Меню");
    const QStringList имена = {Меню::Удаление1, Меню::Тарифы1,       Меню::Кредит, Меню::Старт,
                               Меню::Отчет3,    Меню::Вызов_справки, Меню::Выход1};
    const QStringList надписи = {"Очистка базы данных",
                                 "Часовые тарифы",
                                 "Стоимость карты",
                                 "Ввод времени работы",
                                 "Отчет",
                                 "Справка",
                                 "Выход"};
    // Starting at -1 lets the first button sit at y = 0. Each later one must lie strictly lower,
    // so two buttons side by side would fail as well.
    int прежний_верх = -1;
    for (int i = 0; i < имена.size(); ++i) {
        auto* к = меню->findChild<QAbstractButton*>(имена[i]);
        ASSERT_NE(к, nullptr) << имена[i].toStdString();
        EXPECT_EQ(к->text(), надписи[i]);
        EXPECT_GT(к->y(), прежний_верх);
        прежний_верх = к->y();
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
