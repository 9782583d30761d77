#pragma once
// Running the program as other users of a shared machine: folders and files
// made with the owners and modes a case needs, this test program copied where
// any user may run it, and the steps a user takes (each from a fresh start of
// the program) run in a process of its own through setpriv, with numeric ids
// (no account needed). The tests run as root in CI and skip, saying why,
// elsewhere.

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/folder.h"
#include "app/start.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "session_support.h"
#include "tariffs_support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"

namespace тест::пользователи {

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;

using тест::Байты;

constexpr uid_t первый = 4001, второй = 4002;
constexpr gid_t общая_группа = 4000;

constexpr const char* шаги_среда = "VREMIKS_USER_STEPS";
constexpr const char* папка_среда = "VREMIKS_USER_DIR_HEX";

inline bool под_root() {
    return ::geteuid() == 0;
}

inline QString setpriv() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// Makes a folder or file with the owner and mode given (mode last: a change of
// owner clears the set-group-id bit).
inline void папка(const QByteArray& путь, uid_t владелец, gid_t группа, mode_t права) {
    ASSERT_EQ(::mkdir(путь.constData(), 0700), 0) << путь.toStdString();
    ASSERT_EQ(::chown(путь.constData(), владелец, группа), 0);
    ASSERT_EQ(::chmod(путь.constData(), права), 0);
}
inline void файл(const QByteArray& путь, const Байты& байты, uid_t владелец, gid_t группа,
                 mode_t права) {
    // By bytes: the folder's name may be no text.
    const int fd = ::open(путь.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << путь.toStdString();
    ASSERT_EQ(::write(fd, байты.data(), байты.size()), static_cast<ssize_t>(байты.size()));
    ::close(fd);
    ASSERT_EQ(::chown(путь.constData(), владелец, группа), 0);
    ASSERT_EQ(::chmod(путь.constData(), права), 0);
}
inline void ссылка(const QByteArray& куда, const QByteArray& путь, uid_t владелец) {
    ASSERT_EQ(::symlink(куда.constData(), путь.constData()), 0);
    ASSERT_EQ(::lchown(путь.constData(), владелец, общая_группа), 0);
}

inline Байты байты(const QByteArray& путь) {
    Байты всё;
    const int fd = ::open(путь.constData(), O_RDONLY);
    if (fd < 0) return всё;
    std::uint8_t кусок[4096];
    for (ssize_t n; (n = ::read(fd, кусок, sizeof кусок)) > 0;)
        всё.insert(всё.end(), кусок, кусок + n);
    ::close(fd);
    return всё;
}

// Removes a case's folders, whatever bytes their names hold and whatever their modes.
inline void убрать(const char* путь) {
    ::nftw(
        путь,
        [](const char* п, const struct stat*, int, FTW*) {
            ::remove(п);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

struct Хозяин {
    uid_t владелец;
    gid_t группа;
    mode_t права;
    nlink_t ссылок;
    bool operator==(const Хозяин&) const = default;
};
inline Хозяин хозяин(const QByteArray& путь) {
    struct stat о {};
    ::lstat(путь.constData(), &о);
    return {о.st_uid, о.st_gid, о.st_mode & 07777, о.st_nlink};
}
inline void PrintTo(const Хозяин& х, std::ostream* о) {
    *о << х.владелец << ":" << х.группа << " " << std::oct << х.права << std::dec << " ссылок "
       << х.ссылок;
}

// The three data files of a card of 100 with no session yet, and Monday's tariffs.
inline void три_файла(const QByteArray& куда, uid_t владелец, gid_t группа, mode_t права) {
    файл(куда + "/Money.dat", тест::байты_денег(100, 0), владелец, группа, права);
    файл(куда + "/Result.dat", {}, владелец, группа, права);
    файл(куда + "/Tariff.dat", тест::файл_тарифов(тест::понедельник()), владелец, группа, права);
}

// Monday's tariffs with ПонТар1 saved as 99.
inline Байты тарифы_99() {
    std::vector<Тип_тариф> т = тест::понедельник();
    т[0].Ставка = 99;
    т.resize(70);
    return тест::файл_тарифов(т);
}

// The log after the session of 17:00 to 19:00 on Monday from a card of 250.
inline Байты сеанс_с_250() {
    return тест::в_байты(
        хранилище::закодировать(Тип_сеанс{"Понедельник", 17, 0, 19, 0, 2, 17.5, 35, 215}));
}

// An access list of the kind setfacl makes: user::rw-, user:4002:rwx,
// group::r--, mask::rwx, other::---, as the kernel keeps it in the attribute
// system.posix_acl_access (version 2, then tag, rights and id per entry).
inline Байты список_доступа() {
    return {0x02, 0x00, 0x00, 0x00,                           // version
            0x01, 0x00, 0x06, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,   // user::rw-
            0x02, 0x00, 0x07, 0x00, 0xA2, 0x0F, 0x00, 0x00,   // user:4002:rwx
            0x04, 0x00, 0x04, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,   // group::r--
            0x10, 0x00, 0x07, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,   // mask::rwx
            0x20, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};  // other::---
}

inline Байты атрибут(const QByteArray& путь, const char* имя) {
    Байты значение(4096);
    const ssize_t n = ::lgetxattr(путь.constData(), имя, значение.data(), значение.size());
    значение.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return значение;
}

inline QString общее(int номер, const QString& описание) {
    return тест::общее_сообщение(номер, описание);
}

// This test program where every user may run it: the build folder may lie where
// others cannot reach (under /root in CI), so it is copied once into a folder
// of its own in the temporary folder.
inline QString тесты_для_всех() {
    static QTemporaryDir папка;
    static const QString копия = [] {
        const QString путь = папка.filePath(QStringLiteral("vremiks_gui_tests"));
        ::chmod(QFile::encodeName(папка.path()).constData(), 0755);
        QFile::copy(QCoreApplication::applicationFilePath(), путь);
        ::chmod(QFile::encodeName(путь).constData(), 0755);
        return путь;
    }();
    return копия;
}

// Whether setpriv can run a program as another user here (a container may
// give root no right to change its ids).
inline bool можно_сменить_пользователя() {
    QProcess п;
    п.start(setpriv(), {QStringLiteral("--reuid=%1").arg(первый),
                        QStringLiteral("--regid=%1").arg(общая_группа), "--clear-groups", "--",
                        тесты_для_всех(), "--gtest_list_tests", "--gtest_filter=Папки.*"});
    return п.waitForFinished(60000) && п.exitStatus() == QProcess::NormalExit && п.exitCode() == 0;
}

// What a run of the program as another user showed.
struct Показано {
    QStringList сообщения;
    QString вывод;  // all it printed, for a failure's report
};

// Runs the steps (see Папки::шаг) in folder `папка` as user
// `кто` of group 4000, with no other group, in a process of its own.
inline Показано как_пользователь(uid_t кто, const QByteArray& папка, const QString& шаги) {
    QProcess п;
    QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
    среда.insert(шаги_среда, шаги);
    // Hex: the folder's name may be bytes that are no text.
    среда.insert(
        папка_среда,
        QString::fromLatin1(QFileInfo(QFile::decodeName(папка)).isAbsolute()
                                ? папка.toHex()
                                : (QFile::encodeName(QDir::currentPath()) + "/" + папка).toHex()));
    среда.insert("HOME", "/tmp");
    п.setProcessEnvironment(среда);
    п.setProcessChannelMode(QProcess::MergedChannels);
    п.start(setpriv(), {QStringLiteral("--reuid=%1").arg(кто),
                        QStringLiteral("--regid=%1").arg(общая_группа), "--clear-groups", "--",
                        тесты_для_всех(), "--gtest_filter=Папки.шаги_в_своём_процессе"});
    Показано п_;
    if (!п.waitForFinished(120000)) {
        п.kill();
        п.waitForFinished();
    }
    п_.вывод = QString::fromUtf8(п.readAll());
    for (const QString& строка : п_.вывод.split('\n')) {
        if (строка.startsWith("сообщение\t")) {
            п_.сообщения << строка.mid(10).replace("\\n", "\n");
        }
    }
    EXPECT_EQ(п.exitCode(), 0) << п_.вывод.toStdString();
    return п_;
}

// The program itself, started in the working folder (inherited as it is, so
// that its name may be any bytes).
inline std::unique_ptr<QProcess> программа() {
    auto п = std::make_unique<QProcess>();
    QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
    среда.insert("QT_QPA_PLATFORM", "offscreen");
    п->setProcessEnvironment(среда);
    п->start(VREMIKS_PROGRAM, QStringList{});
    EXPECT_TRUE(п->waitForStarted(10000));
    return п;
}

inline void остановить(QProcess& п) {
    п.kill();
    п.waitForFinished(10000);
}

inline QString занята(const QString& папка) {
    return QStringLiteral("Программа уже работает с данными в папке «") + папка +
           QStringLiteral(
               "». Две копии в одной папке могут потерять сеансы или деньги, поэтому "
               "эта копия закрывается.");
}

class Папки : public тест::Сеанс {
  protected:
    void SetUp() override {
        тест::Сеанс::SetUp();
        // Other users pass through to the folders of a case.
        ASSERT_EQ(::chmod(".", 0755), 0);
    }

    // One step as a user takes it, from a fresh start of the program:
    //   стоимость=N  the card value N entered and saved
    //   сеанс        Monday 17:00 to 19:00 entered, the result window left
    //   тарифы       ПонТар1 set to 99 and the table saved by days
    //   очистка      the log cleared
    //   занять       the folder taken as at program start
    //   отчёт        the report opened from the menu: its first line shown as "отчёт: …"
    //   отчет=ПУТЬ   the report opened and saved for a spreadsheet as ПУТЬ
    //   меню         the data folder entered as for a start from the menu
    void шаг(const QString& что) {
        if (что.startsWith("стоимость=")) {
            в_меню();
            нажать(Меню::Кредит);
            // A Money.dat that cannot be read ends the program instead.
            if (!окно(окна::Ввод_кредита::имя)) return;
            ввести(Ввод_кредита::Кредит2, что.mid(10));
            нажать(Ввод_кредита::да);
        } else if (что == "сеанс") {
            учесть({});
            if (окно(окна::Итог::имя)) нажать(Итог::Выход);
        } else if (что == "тарифы") {
            в_меню();
            нажать(Меню::Тарифы1);
            if (!окно(окна::Тарифы::имя)) return;
            ввести(окна::Тарифы::имя, "ПонТар1", "99");
            нажать(Тарифы::СохранТарифов);
        } else if (что == "очистка") {
            в_меню();
            нажать(Меню::Удаление1);
            нажать(Вопрос_удаление::да2);
        } else if (что == "отчёт") {
            в_меню();
            нажать(Меню::Отчет3);
            if (окно(окна::Отчет11::имя))
                сообщения << QStringLiteral("отчёт: ") + окна::Отчет11::ВыводОтчета()->строка(0);
        } else if (что.startsWith("отчет=")) {
            const QString путь = что.mid(6);
            формы::установить_выбор_файла([путь](const QString&, const QString&) { return путь; });
            в_меню();
            нажать(Меню::Отчет3);
            if (окно(окна::Отчет11::имя)) нажать(окна::Отчет11::Сохранить);
            формы::установить_выбор_файла({});
        } else if (что == "меню") {
            приложение::войти_в_папку_данных(true);
        } else if (что == "занять") {
            занят_ = приложение::занять_папку();
        } else {
            FAIL() << "нет такого шага: " << что.toStdString();
        }
    }

    void сначала() {
        формы::закончить_программу(0);
        тест::обработать_события();
        формы::сбросить_окончание();
        сбросить_модуль();
    }

    void шаги(const QString& все) {
        for (const QString& что : все.split(';')) {
            шаг(что);
            сначала();
        }
        if (занят_) приложение::освободить_папку();
        занят_ = false;
    }

    bool занят_ = false;
};

// --- as other users -----------------------------------------------------------

// One run of the program as user `кто`: its steps, and the messages it must
// show ("{база}" stands for the case's folder).
struct Запуск {
    uid_t кто;
    QString шаги;
    QStringList сообщения;
};

struct Случай_пользователей {
    const char* что;
    std::function<void(const QByteArray& база)> подготовить;
    QByteArray папка;  // where the program runs
    std::vector<Запуск> запуски;
    std::function<void(const QByteArray& база)> проверить;
};

// Runs a case: its folders made, each run as its user, the messages each run
// showed compared ("{база}" stands for the case's folder), its check, and the
// folders named in `убираемые` removed after it.
inline void пройти(const Случай_пользователей& с, std::initializer_list<const char*> убираемые) {
    SCOPED_TRACE(с.что);
    ASSERT_EQ(::chmod(".", 0755), 0);
    const QByteArray база = QFile::encodeName(QDir::currentPath());
    ASSERT_NO_FATAL_FAILURE(с.подготовить(база));
    for (const Запуск& з : с.запуски) {
        SCOPED_TRACE(з.шаги.toStdString());
        QStringList сообщения = з.сообщения;
        сообщения.replaceInStrings("{база}", QFile::decodeName(база));
        EXPECT_EQ(как_пользователь(з.кто, с.папка, з.шаги).сообщения, сообщения);
    }
    с.проверить(база);
    for (const char* п : убираемые) {
        ::chmod(п, 0700);
        убрать(п);
    }
}

// Whether this machine lets the tests run the program as other users; the
// reason why not, for GTEST_SKIP, where it does not.
inline QString почему_не_другие() {
    if (!под_root()) return QStringLiteral("чтобы запускать программу от имени других, нужен root");
    if (setpriv().isEmpty()) return QStringLiteral("нет setpriv");
    if (!можно_сменить_пользователя())
        return QStringLiteral(
            "setpriv не может сменить пользователя (контейнер без такого права?)");
    return {};
}

}  // namespace тест::пользователи
