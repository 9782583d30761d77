// The data folder as users really have it: a second copy of the program started
// in it, data files that are links, devices or read-only files.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "app/start.h"
#include "common/failure.h"
#include "faults_support.h"
#include "session_support.h"
#include "tariffs_support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/result.h"
#include "windows/tariffs.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;
namespace {

using namespace окна;

using тест::Байты;

class Папка_данных : public тест::Сеанс {};

// One copy per data folder: a second copy tells the user and ends without
// touching the files; once the first has died, the folder is free again.
TEST_F(Папка_данных, вторая_копия_в_той_же_папке_не_запускается) {
    QProcess первая;
    QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
    среда.insert("QT_QPA_PLATFORM", "offscreen");
    первая.setProcessEnvironment(среда);
    первая.setWorkingDirectory(QDir::currentPath());
    первая.start(VREMIKS_PROGRAM, QStringList{});
    ASSERT_TRUE(первая.waitForStarted(10000));
    ASSERT_TRUE(тест::дождаться_замка(первая, "."));

    EXPECT_FALSE(приложение::занять_папку());
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_TRUE(сообщения[0].startsWith("Программа уже работает с данными в папке «" +
                                        QDir::toNativeSeparators(QDir::currentPath()) + "»"))
        << сообщения[0].toStdString();
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{});
    EXPECT_EQ(первая.state(), QProcess::Running);

    первая.kill();
    ASSERT_TRUE(первая.waitForFinished(10000));
    сообщения.clear();
    EXPECT_TRUE(приложение::занять_папку());
    EXPECT_TRUE(сообщения.isEmpty());
    приложение::освободить_папку();
}

// A data file that is a link to a file elsewhere is the user's choice: the card
// value and the session go into the files it points to, and the links stay.
TEST_F(Папка_данных, данные_по_ссылкам_пишутся_в_их_файлы) {
    ASSERT_TRUE(QDir().mkdir("карта"));
    тест::записать_файл("карта/деньги", тест::байты_денег(10, 0));
    ASSERT_TRUE(QFile::link("карта/деньги", "Money.dat"));
    тест::записать_файл("карта/журнал", {});
    ASSERT_TRUE(QFile::link(QDir::current().filePath("карта/журнал"), "Result.dat"));
    тест::записать_тарифы(тест::понедельник());

    в_меню();
    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "100");
    нажать(Ввод_кредита::да);
    учесть({});
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
    EXPECT_TRUE(QFileInfo("Money.dat").isSymLink());
    EXPECT_TRUE(QFileInfo("Result.dat").isSymLink());
    EXPECT_EQ(тест::байты_файла("карта/деньги"), тест::байты_денег(65, 1));
    EXPECT_EQ(тест::байты_файла("карта/журнал").size(), 56u);
    EXPECT_EQ(QDir("карта").entryList(QDir::Files), (QStringList{"деньги", "журнал"}));
}

// A log that is no regular file takes no session: it is refused before anything
// is written, and the balance and the counter stay.
TEST_F(Папка_данных, журнал_не_обычный_файл_не_принимает_сеанс) {
    struct Случай {
        const char* что;
        std::function<void()> подготовить;
    };
    const Случай случаи[] = {
        {"Result.dat ведёт на /dev/null",
         [] { ASSERT_TRUE(QFile::link("/dev/null", "Result.dat")); }},
        {"Result.dat это папка", [] { ASSERT_TRUE(QDir().mkdir("Result.dat")); }},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_тарифы(тест::понедельник());
        тест::записать_файл("Money.dat", тест::байты_денег(100, 3));
        с.подготовить();
        учесть({});
        EXPECT_EQ(сообщения,
                  QStringList{тест::общее_сообщение(сбой::Ошибка_доступа_к_файлу,
                                                    тест::не_обычный_файл("Result.dat"))});
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(100, 3));
    }
}

// A tariff table the user has made read-only is read for every session; only
// saving it is refused, and then it stays as it was.
TEST_F(Папка_данных, тарифы_только_для_чтения_читаются_а_не_пишутся) {
    тест::записать_тарифы(тест::понедельник());
    const Байты тарифы = тест::байты_файла("Tariff.dat");
    ASSERT_TRUE(QFile::setPermissions("Tariff.dat", QFile::ReadOwner | QFile::ReadGroup));
    тест::Права_пользователя права;

    учесть({});
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(-35, 1));
    нажать(Итог::Выход);

    нажать(Меню::Тарифы1);
    ввести(окна::Тарифы::имя, "ПонТар1", "99");
    нажать(Тарифы::СохранТарифов);
    EXPECT_EQ(сообщения,
              QStringList{тест::общее_сообщение(
                  сбой::Доступ_запрещен, "Файл «Tariff.dat» не записан: нет права записи в файл")});
    EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), тарифы);
}

}  // namespace
