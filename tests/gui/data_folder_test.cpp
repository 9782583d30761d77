// Where the data files live: the current folder from a terminal; from the
// desktop's menu a folder of the program's own in the user's data folder, made
// at the first start, unless the home folder already holds the data files.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "app/folder.h"
#include "support.h"

namespace {

// Sets an environment variable for the scope (an empty value unsets it).
class Переменная {
  public:
    Переменная(const char* имя, const QString& значение)
        : имя_(имя), было_(qEnvironmentVariableIsSet(имя)), прежнее_(qgetenv(имя)) {
        if (значение.isEmpty()) {
            qunsetenv(имя);
        } else {
            qputenv(имя, QFile::encodeName(значение));
        }
    }
    ~Переменная() {
        if (было_) {
            qputenv(имя_, прежнее_);
        } else {
            qunsetenv(имя_);
        }
    }
    Переменная(const Переменная&) = delete;
    Переменная& operator=(const Переменная&) = delete;

  private:
    const char* имя_;
    bool было_;
    QByteArray прежнее_;
};

void положить(const QString& папка, const char* имя) {
    ASSERT_TRUE(QDir().mkpath(папка));
    тест::записать_файл(QDir(папка).filePath(QString::fromLatin1(имя)), {0x01, 0x02});
}

class Папка_данных_при_запуске : public тест::GUI {};

TEST_F(Папка_данных_при_запуске, выбирается_по_способу_запуска_и_по_тому_где_данные) {
    enum class Где { Текущая, Своя_по_умолчанию, Своя_в_XDG, Дом };
    struct Случай {
        const char* что;
        bool из_меню;
        const char* xdg;      // XDG_DATA_HOME below the test's root; "" unset, "rel" relative
        const char* в_доме;   // a data file already in the home folder, or nullptr
        const char* в_своей;  // a data file already in the program's folder, or nullptr
        Где где;
    };
    const Случай случаи[] = {
        {"из меню, данных нигде нет", true, "", nullptr, nullptr, Где::Своя_по_умолчанию},
        {"из меню, XDG_DATA_HOME задана", true, "данные", nullptr, nullptr, Где::Своя_в_XDG},
        {"из меню, XDG_DATA_HOME относительная", true, "rel", nullptr, nullptr,
         Где::Своя_по_умолчанию},
        {"из меню, журнал в доме", true, "", "Result.dat", nullptr, Где::Дом},
        {"из меню, тарифы в доме, XDG_DATA_HOME задана", true, "данные", "Tariff.dat", nullptr,
         Где::Дом},
        {"из меню, деньги в доме и в своей папке", true, "", "Money.dat", "Money.dat",
         Где::Своя_по_умолчанию},
        {"из меню, в доме только чужой файл", true, "", "notes.txt", nullptr,
         Где::Своя_по_умолчанию},
        {"из терминала, данных нигде нет", false, "", nullptr, nullptr, Где::Текущая},
        {"из терминала, данные в доме", false, "данные", "Money.dat", nullptr, Где::Текущая},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        QTemporaryDir корень;
        ASSERT_TRUE(корень.isValid());
        const QString дом = корень.filePath("дом");
        const QString текущая = корень.filePath("терминал");
        ASSERT_TRUE(QDir().mkpath(дом));
        ASSERT_TRUE(QDir().mkpath(текущая));
        ASSERT_TRUE(QDir::setCurrent(текущая));
        const QString xdg = QString::fromUtf8(с.xdg);
        const QString xdg_путь = xdg == "rel"    ? xdg
                                 : xdg.isEmpty() ? QString()
                                                 : корень.filePath(xdg);
        const QString по_умолчанию = дом + "/.local/share/vremiks";
        if (с.в_доме) положить(дом, с.в_доме);
        if (с.в_своей) положить(по_умолчанию, с.в_своей);
        Переменная home("HOME", дом);
        Переменная data("XDG_DATA_HOME", xdg_путь);

        ASSERT_TRUE(приложение::войти_в_папку_данных(с.из_меню));
        EXPECT_TRUE(сообщения.isEmpty());
        const QString ждём = с.где == Где::Текущая      ? текущая
                             : с.где == Где::Дом        ? дом
                             : с.где == Где::Своя_в_XDG ? корень.filePath(xdg) + "/vremiks"
                                                        : по_умолчанию;
        EXPECT_EQ(QDir::currentPath(), QDir(ждём).canonicalPath());
        // The program's own folder is made only when it is chosen, for the user alone.
        const QStringList свои = {по_умолчанию, корень.filePath("данные/vremiks"),
                                  текущая + "/rel/vremiks"};
        for (const QString& своя : свои) {
            EXPECT_EQ(QFileInfo(своя).isDir(), своя == ждём) << своя.toStdString();
        }
        if ((с.где == Где::Своя_по_умолчанию || с.где == Где::Своя_в_XDG) && !с.в_своей) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(ждём).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
        // Nothing is written into the folder before the program works with it.
        const QStringList было =
            с.в_своей ? QStringList{QString::fromLatin1(с.в_своей)} : QStringList{};
        if (с.где != Где::Дом && с.где != Где::Текущая) {
            EXPECT_EQ(QDir(ждём).entryList(QDir::Files | QDir::Hidden), было);
        }
    }
}

// A folder that cannot be made: the user is told where and why, and the start ends.
TEST_F(Папка_данных_при_запуске, не_созданная_папка_называется_и_программа_не_начинается) {
    QTemporaryDir корень;
    ASSERT_TRUE(корень.isValid());
    const QString дом = корень.filePath("дом");
    ASSERT_TRUE(QDir().mkpath(дом));
    // A file where the data folder would go: no one, root included, makes a folder in it.
    тест::записать_файл(корень.filePath("файл"), {0x00});
    Переменная home("HOME", дом);
    Переменная data("XDG_DATA_HOME", корень.filePath("файл"));
    const QString была = QDir::currentPath();

    EXPECT_FALSE(приложение::войти_в_папку_данных(true));
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_EQ(сообщения[0], "Папку данных «" + корень.filePath("файл/vremiks") +
                                "» не удалось открыть (ошибка 76: Путь не найден). Программа "
                                "закрывается, ничего не записав.");
    EXPECT_EQ(QDir::currentPath(), была);
}

// The option of the launcher entry reaches the program: started with it, the
// program works in its own folder and takes it.
TEST_F(Папка_данных_при_запуске, программа_из_меню_работает_в_своей_папке) {
    QTemporaryDir дом;
    ASSERT_TRUE(дом.isValid());
    QProcess программа;
    QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
    среда.insert("QT_QPA_PLATFORM", "offscreen");
    среда.insert("HOME", дом.path());
    среда.remove("XDG_DATA_HOME");
    программа.setProcessEnvironment(среда);
    программа.setWorkingDirectory(QDir::currentPath());
    программа.start(VREMIKS_PROGRAM, {QString::fromLatin1(приложение::из_меню)});
    ASSERT_TRUE(программа.waitForStarted(10000));
    const QString своя = QDir(дом.path()).canonicalPath() + "/.local/share/vremiks";
    const QString где = QStringLiteral("/proc/%1/cwd").arg(программа.processId());
    for (int i = 0; i < 500 && QFileInfo(где).symLinkTarget() != своя; ++i) QThread::msleep(20);
    EXPECT_EQ(QFileInfo(где).symLinkTarget(), своя);
    EXPECT_EQ(программа.state(), QProcess::Running);
    программа.kill();
    ASSERT_TRUE(программа.waitForFinished(10000));
}

}  // namespace
