// The one list of the program's windows, which the start registers and the looks,
// the screen-reader checks and the screenshot walk go through: it holds every
// window of windows/ once, and each of its rows makes the window it names.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>

#include "support.h"
#include "windows/windows.h"

namespace {

// The windows of windows/: the name each window's header declares, by window.
std::map<QString, QString> окна_папки() {
    static const QRegularExpression имя_окна(
        QStringLiteral(R"re(^inline const QString имя = QStringLiteral\("([^"]+)"\);)re"),
        QRegularExpression::MultilineOption);
    std::map<QString, QString> окна;
    QDirIterator обход(QStringLiteral(VREMIKS_SOURCE_DIR "/windows"), {"*.h"}, QDir::Files);
    while (обход.hasNext()) {
        QFile файл(обход.next());
        if (!файл.open(QIODevice::ReadOnly)) continue;
        const QString текст = QString::fromUtf8(файл.readAll());
        for (auto м = имя_окна.globalMatch(текст); м.hasNext();)
            окна[м.next().captured(1)] = QStringLiteral("windows/") + обход.fileName();
    }
    return окна;
}

TEST(Список_окон, в_нём_каждое_окно_папки_windows_по_разу_и_только_они) {
    const auto в_папке = окна_папки();
    ASSERT_FALSE(в_папке.empty());
    QStringList в_списке;
    for (const окна::Окно_программы& о : окна::все()) {
        EXPECT_FALSE(в_списке.contains(о.имя))
            << "окно " << о.имя.toStdString() << " дважды в списке окон (windows/windows.cpp)";
        в_списке << о.имя;
        EXPECT_TRUE(в_папке.contains(о.имя))
            << "в списке окон (windows/windows.cpp) окно " << о.имя.toStdString()
            << ", которого нет в windows/ (заголовок с inline const QString имя = "
               "QStringLiteral(\""
            << о.имя.toStdString() << "\"))";
    }
    // A row's buttons stand where it says: its way back and its Enter button in
    // the window itself, the buttons that open it in other windows of the list.
    for (const окна::Окно_программы& о : окна::все()) {
        for (const окна::Кнопка* своя : {о.назад, о.по_enter}) {
            if (своя) {
                EXPECT_EQ(своя->окно(), о.имя)
                    << о.имя.toStdString() << ": " << своя->имя().toStdString();
            }
        }
        for (const окна::Кнопка* открывает : о.открывают) {
            if (!открывает) continue;
            EXPECT_NE(открывает->окно(), о.имя) << о.имя.toStdString();
            EXPECT_TRUE(в_списке.contains(открывает->окно()))
                << о.имя.toStdString() << " открывает кнопка окна "
                << открывает->окно().toStdString() << ", которого нет в списке окон";
        }
        if (о.по_escape == окна::Клавиша_escape::Назад) {
            EXPECT_TRUE(о.назад != nullptr)
                << о.имя.toStdString() << ": Escape ведёт назад, а .назад нет";
        }
    }
    // The start opens the first window; a road of buttons leads to every other.
    ASSERT_FALSE(окна::все().empty());
    EXPECT_TRUE(окна::все().front().открывают[0] == nullptr)
        << "первое окно списка открывает старт программы, а не кнопка";
    for (const окна::Окно_программы& о : окна::все().subspan(1)) {
        const auto путь = окна::дорога(о.имя);
        EXPECT_TRUE(!путь.empty() && путь.back()->имя() == о.открывают[0]->имя())
            << "к окну " << о.имя.toStdString()
            << " не ведёт дорога от старта: в его строке (windows/windows.cpp) нужны "
               ".открывают, кнопки, которые его открывают";
    }
    for (const auto& [имя, файл] : в_папке) {
        EXPECT_TRUE(в_списке.contains(имя))
            << "окна " << имя.toStdString() << " (" << файл.toStdString()
            << ") нет в списке окон: добавьте его строку в windows/windows.cpp";
    }
}

using Список_окон_GUI = тест::GUI;

TEST_F(Список_окон_GUI, каждая_строка_делает_своё_окно_и_снимок_у_каждого_свой) {
    QStringList снимки;
    for (const окна::Окно_программы& о : окна::все()) {
        SCOPED_TRACE(о.имя.toStdString());
        // Registered with the forms layer under its name: loading it is no failure.
        QWidget* w = формы::загрузить(о.имя);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), о.имя);
        формы::выгрузить(о.имя);
        тест::обработать_события();
        формы::сбросить_окончание();
        ASSERT_NE(о.снимок, nullptr);
        EXPECT_FALSE(снимки.contains(QString::fromUtf8(о.снимок))) << о.снимок;
        снимки << QString::fromUtf8(о.снимок);
    }
}

}  // namespace
