// Every change the user makes either lands whole or leaves the files as they
// were, and the windows say which. Each writing operation (a session, the card
// value, clearing, a tariff save in either mode, taking the last session back
// from the report) is run once for every file
// system call it makes, with that call spoiled: failing with EIO or ENOSPC,
// writing only half, or writing half with every later call failing; and once
// more with the process dying just before and just after it. After each run the
// files hold the old state or the new one, never a mix; a message means the old
// one, no message the new one.

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/start.h"
#include "faults_support.h"
#include "forms/message.h"
#include "session_support.h"
#include "store/codec.h"
#include "store/folder.h"
#include "tariffs_support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/undo_question.h"

namespace Вопрос_отмена = окна::Вопрос_отмена;
namespace Отчет11 = окна::Отчет11;

namespace Ввод_данных = окна::Ввод_данных;
namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;
namespace {

using namespace окна;

using тест::Байты;
using тест::Порча;

enum class Действие { Сеанс, Стоимость, Очистка, Тарифы_по_дням, Тарифы_будни, Отмена_сеанса };

const char* название(Действие д) {
    switch (д) {
        case Действие::Сеанс:
            return "сеанс";
        case Действие::Стоимость:
            return "стоимость карты";
        case Действие::Очистка:
            return "очистка";
        case Действие::Тарифы_по_дням:
            return "тарифы по дням";
        case Действие::Тарифы_будни:
            return "тарифы будни";
        case Действие::Отмена_сеанса:
            return "отмена сеанса";
    }
    return "?";
}

constexpr Действие все_действия[] = {Действие::Сеанс,        Действие::Стоимость,
                                     Действие::Очистка,      Действие::Тарифы_по_дням,
                                     Действие::Тарифы_будни, Действие::Отмена_сеанса};

// What the user can see of the files: the balance and counter, the sessions the
// counter makes visible, and the tariff table.
struct Видимое {
    Байты деньги, журнал, тарифы;
    // What the files carry besides their bytes: owner, group, mode and an
    // extended attribute, the same before and after a change.
    QString свойства;
    bool operator==(const Видимое&) const = default;
};

constexpr const char* метка = "user.vremiks-test";

QString свойства_файла(const char* имя) {
    struct stat о {};
    if (::stat(имя, &о) != 0) return "нет";
    char значение[64] = {};
    const ssize_t n = ::getxattr(имя, метка, значение, sizeof значение - 1);
    return QString("%1:%2 %3 %4")
        .arg(о.st_uid)
        .arg(о.st_gid)
        .arg(о.st_mode & 07777, 0, 8)
        .arg(n < 0 ? QString("без метки") : QString::fromUtf8(значение, n));
}

Видимое видимое() {
    Видимое в;
    в.деньги = тест::байты_файла("Money.dat");
    в.тарифы = тест::байты_файла("Tariff.dat");
    в.свойства = свойства_файла("Money.dat") + ", " + свойства_файла("Tariff.dat");
    std::array<std::uint8_t, хранилище::длина_деньги> слот{};
    std::copy_n(в.деньги.begin(), std::min(в.деньги.size(), слот.size()), слот.begin());
    const int сеансов = std::max<int>(хранилище::раскодировать_деньги(слот).Число_сеансов, 0);
    const Байты журнал = тест::байты_файла("Result.dat");
    const auto сколько = std::min<std::size_t>(
        журнал.size(), static_cast<std::size_t>(сеансов) * хранилище::длина_сеанс);
    в.журнал.assign(журнал.begin(), журнал.begin() + static_cast<std::ptrdiff_t>(сколько));
    // A counter past the end of the log lists the missing sessions as empty ones.
    в.журнал.resize(static_cast<std::size_t>(сеансов) * хранилище::длина_сеанс, 0);
    return в;
}

// Names of the files of the folder that are no data file (a replacement left behind).
QStringList лишние_файлы() {
    QStringList лишние = QDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The lock file a start makes beside the data stays: it is no leftover.
    for (const char* имя : {"Money.dat", "Result.dat", "Tariff.dat", хранилище::имя_замка})
        лишние.removeAll(имя);
    // Beside the files that links lead to, too.
    for (const QString& имя : QDir("связи").entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!имя.endsWith(".dat") && имя != хранилище::имя_замка) лишние << "связи/" + имя;
    }
    return лишние;
}

// One run of a child process: the operation with call `номер` spoiled by death.
struct Прогон {
    Действие действие;
    int номер;
    Порча порча;
};

constexpr const char* прогон_папка = "VREMIKS_SWEEP_DIR";
constexpr const char* прогон_действие = "VREMIKS_SWEEP_ACTION";
constexpr const char* прогон_номер = "VREMIKS_SWEEP_CALL";
constexpr const char* прогон_порча = "VREMIKS_SWEEP_FAULT";

// How the files lie: each on its own, so that a save replaces it; all three
// symbolic links into a folder beside, where the files are replaced; or
// Money.dat and Tariff.dat each with a second hard link, so that a save writes
// them in place (a replacement would part the links).
enum class Раскладка { Отдельно, Ссылки, Жёсткие_ссылки };

constexpr Раскладка все_раскладки[] = {Раскладка::Отдельно, Раскладка::Ссылки,
                                       Раскладка::Жёсткие_ссылки};

const char* название(Раскладка р) {
    switch (р) {
        case Раскладка::Отдельно:
            return "файлы заменяются";
        case Раскладка::Ссылки:
            return "файлы по ссылкам заменяются";
        case Раскладка::Жёсткие_ссылки:
            return "файлы пишутся на месте";
    }
    return "?";
}

class Сбой_ввода_вывода : public тест::Сеанс {
  protected:
    // The files every run starts from: a card of 100 after three sessions, a
    // fourth slot left behind the counter, a table with a value in every record.
    void подготовить_файлы() {
        подготовить_тексты();
        if (раскладка == Раскладка::Жёсткие_ссылки) {
            ASSERT_TRUE(QDir().mkdir("связи"));
            for (const char* имя : {"Money.dat", "Tariff.dat"}) {
                ASSERT_EQ(::link(имя, (std::string("связи/") + имя).c_str()), 0);
            }
        }
        if (раскладка == Раскладка::Ссылки) {
            ASSERT_TRUE(QDir().mkdir("связи"));
            for (const char* имя : {"Money.dat", "Result.dat", "Tariff.dat"}) {
                const std::string там = std::string("связи/") + имя;
                ASSERT_EQ(::rename(имя, там.c_str()), 0);
                ASSERT_EQ(::symlink(там.c_str(), имя), 0);
            }
        }
    }

    Раскладка раскладка = Раскладка::Отдельно;

    void подготовить_тексты() {
        тест::записать_файл("Money.dat", тест::байты_денег(100, 3));
        Байты журнал;
        for (int n = 1; n <= 4; ++n) {
            const auto слот = хранилище::закодировать(
                Тип_сеанс{"Вторник", 9, 0, static_cast<float>(9 + n), 0, 1, 5, 5, 100});
            журнал.insert(журнал.end(), слот.begin(), слот.end());
        }
        тест::записать_файл("Result.dat", журнал);
        тест::записать_файл("Tariff.dat", тест::файл_тарифов(тест::разные_записи()));
        // Not the user's defaults, so that a replacement that drops them shows.
        for (const char* имя : {"Money.dat", "Tariff.dat"}) {
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(имя, 4001, 4000), 0);
            }
            ASSERT_EQ(::chmod(имя, 0640), 0);
            ASSERT_EQ(::setxattr(имя, метка, "карта", std::strlen("карта"), 0), 0);
        }
    }

    // From the start of the program up to the press that makes the change.
    void подойти(Действие д) {
        в_меню();
        switch (д) {
            case Действие::Сеанс:
                нажать(Меню::Старт);
                break;
            case Действие::Стоимость:
                нажать(Меню::Кредит);
                ввести(Ввод_кредита::Кредит2, "250");
                break;
            case Действие::Очистка:
                нажать(Меню::Удаление1);
                break;
            case Действие::Тарифы_по_дням:
            case Действие::Тарифы_будни:
                нажать(Меню::Тарифы1);
                ввести(окна::Тарифы::имя, "ПонТар1", "99");
                ввести(окна::Тарифы::имя, "СубНач2", "7,5");
                if (д == Действие::Тарифы_будни) нажать(Тарифы::ТипТарифа);
                break;
            case Действие::Отмена_сеанса:
                нажать(Меню::Отчет3);
                нажать(Отчет11::ОтменаСеанса);
                break;
        }
    }

    // The press that makes the change.
    void сделать(Действие д) {
        switch (д) {
            case Действие::Сеанс:
                нажать(Ввод_данных::OK);
                break;
            case Действие::Стоимость:
                нажать(Ввод_кредита::да);
                break;
            case Действие::Очистка:
                нажать(Вопрос_удаление::да2);
                break;
            case Действие::Тарифы_по_дням:
            case Действие::Тарифы_будни:
                нажать(Тарифы::СохранТарифов);
                break;
            case Действие::Отмена_сеанса:
                нажать(Вопрос_отмена::Да);
                break;
        }
    }

    // The windows after the change landed, or after it failed.
    static QStringList окна_после(Действие д, bool удалось) {
        switch (д) {
            case Действие::Сеанс:
                return {удалось ? окна::Итог::имя : окна::Меню::имя};
            case Действие::Стоимость:
                return {удалось ? окна::Меню::имя : окна::Ввод_кредита::имя};
            // A Money.dat that cannot be written is reported and the menu stays;
            // one that cannot be read ends the program (see что_не_так).
            case Действие::Очистка:
                return {окна::Меню::имя};
            case Действие::Тарифы_по_дням:
            case Действие::Тарифы_будни:
                return {удалось ? окна::Меню::имя : окна::Тарифы::имя};
            // The report stays, one line shorter or as it was.
            case Действие::Отмена_сеанса:
                return {окна::Отчет11::имя};
        }
        return {};
    }

    // The operation once in a fresh folder, with `сбой` put in just before the
    // press; what the user sees of the files afterwards.
    Видимое выполнить(Действие д, const std::function<std::unique_ptr<тест::Сбой_вызовов>()>& сбой,
                      std::vector<std::string>* вызовы = nullptr) {
        новый_случай();
        подготовить_файлы();
        подойти(д);
        {
            const auto с = сбой();
            сделать(д);
            if (вызовы) *вызовы = с->вызовы();
        }
        return видимое();
    }

    // The operation once untouched: the files before and after it, and the calls it makes.
    void образец(Действие д, Видимое& было, Видимое& стало, std::vector<std::string>& вызовы) {
        новый_случай();
        подготовить_файлы();
        было = видимое();
        стало = выполнить(
            д, [] { return std::make_unique<тест::Сбой_вызовов>(); }, &вызовы);
        ASSERT_TRUE(сообщения.isEmpty());
        ASSERT_NE(стало, было);
        ASSERT_FALSE(вызовы.empty());
    }

    static void закрыть_всё() {
        формы::закончить_программу(0);
        тест::обработать_события();
        формы::сбросить_окончание();
    }

    // What is wrong with the outcome of a run that showed `сообщений` messages;
    // empty when nothing is.
    QString что_не_так(Действие д, const Видимое& было, const Видимое& стало, const Видимое& итог,
                       bool одна_порча) {
        const bool сбой_виден = !сообщения.isEmpty();
        if (сообщения.size() > 1) return "больше одного сообщения";
        if (итог != было && итог != стало) {
            if (итог.свойства != было.свойства) return "свойства файлов: " + итог.свойства;
            return QString("файлы ни прежние, ни новые: деньги %1, журнал %2, тарифы %3")
                .arg(итог.деньги == было.деньги    ? "прежние"
                     : итог.деньги == стало.деньги ? "новые"
                                                   : "иные")
                .arg(итог.журнал == было.журнал    ? "прежний"
                     : итог.журнал == стало.журнал ? "новый"
                                                   : "иной")
                .arg(итог.тарифы == было.тарифы    ? "прежние"
                     : итог.тарифы == стало.тарифы ? "новые"
                                                   : "иные");
        }
        if (сбой_виден && итог != было) return "сообщение о сбое, а изменение записано";
        if (!сбой_виден && итог != стало) return "сбоя не видно, а изменения нет";
        // Tariff.dat is read before the entry window closes; a failure there leaves it open.
        const bool ввод_открыт =
            д == Действие::Сеанс && сбой_виден && видимые() == QStringList{окна::Ввод_данных::имя};
        // Clearing has no handler of its own for reading: a Money.dat that cannot
        // be read ends the program with the short message of a failure.
        const bool конец_очистки = д == Действие::Очистка && сбой_виден &&
                                   !сообщения[0].startsWith(тест::общее_сообщение(0, {}).left(40));
        if (конец_очистки) {
            if (!закончена() || !видимые().isEmpty()) return "очистка: программа не закончена";
        } else if (видимые() != окна_после(д, !сбой_виден) && !ввод_открыт) {
            return "окна: " + видимые().join(", ");
        } else if (закончена()) {
            return "программа закончена";
        }
        if (д == Действие::Отмена_сеанса) {
            const int строк = static_cast<int>(итог.журнал.size() / хранилище::длина_сеанс);
            if (Отчет11::ВыводОтчета()->строк() != строк + 1) return "отчет не тот";
        }
        if (одна_порча && !лишние_файлы().isEmpty())
            return "осталось: " + лишние_файлы().join(", ");
        return {};
    }
};

TEST_F(Сбой_ввода_вывода, каждый_вызов_по_очереди_ломается_и_ничего_не_рвётся) {
    for (const Раскладка р : все_раскладки) {
        SCOPED_TRACE(название(р));
        раскладка = р;
        int прогонов = 0, плохих = 0;
        for (const Действие д : все_действия) {
            SCOPED_TRACE(название(д));
            Видимое было, стало;
            std::vector<std::string> вызовы;
            ASSERT_NO_FATAL_FAILURE(образец(д, было, стало, вызовы));

            struct Вид_порчи {
                Порча порча;
                int код;
                const char* что;
            };
            const Вид_порчи виды[] = {
                {Порча::Ошибка, EIO, "EIO"},
                {Порча::Ошибка, ENOSPC, "ENOSPC"},
                {Порча::Короткая, ENOSPC, "короткая запись"},
                {Порча::Короткая_и_всё, EIO, "короткая запись, дальше всё EIO"}};
            for (std::size_t k = 1; k <= вызовы.size(); ++k) {
                for (const Вид_порчи& в : виды) {
                    if (!тест::применима(в.порча, вызовы[k - 1])) continue;
                    // Written in place, a write that stops half way on a device that
                    // then takes no write at all cannot be undone: that is the one
                    // thing the in-place path cannot survive, like a power cut in the
                    // middle of its one write (docs/reliability.md).
                    if (р == Раскладка::Жёсткие_ссылки && в.порча == Порча::Короткая_и_всё)
                        continue;
                    ++прогонов;
                    const Видимое итог = выполнить(д, [&] {
                        return std::make_unique<тест::Сбой_вызовов>(static_cast<int>(k), в.порча,
                                                                    в.код);
                    });
                    const QString беда =
                        что_не_так(д, было, стало, итог, в.порча != Порча::Короткая_и_всё);
                    if (!беда.isEmpty()) {
                        ++плохих;
                        ADD_FAILURE() << название(д) << ", вызов " << k << " (" << вызовы[k - 1]
                                      << "), " << в.что << ": " << беда.toStdString();
                    }
                }
            }
        }
        std::cout << "Сбои вызовов, " << название(р) << ": " << прогонов
                  << " прогонов, плохих исходов " << плохих << "\n";
        EXPECT_EQ(плохих, 0);
    }
}

// Saving the report for a spreadsheet, every call spoiled in turn, over an old
// file of that name and where there is none: the file is the old one (or none)
// and the message says it was not saved, or it is the whole new table and the
// message says where; the data files are never touched.
TEST_F(Сбой_ввода_вывода, сохранение_отчета_целиком_или_никак) {
    const QString имя = QStringLiteral("отчет.csv");
    const Байты прежний(300, 'x');
    формы::установить_выбор_файла(
        [&](const QString&, const QString&) { return QDir::current().absoluteFilePath(имя); });
    int прогонов = 0, плохих = 0;
    for (const bool был_файл : {false, true}) {
        SCOPED_TRACE(был_файл ? "поверх прежнего" : "новый файл");
        const auto подготовить = [&] {
            новый_случай();
            подготовить_файлы();
            if (был_файл) тест::записать_файл(имя, прежний);
            в_меню();
            нажать(Меню::Отчет3);
        };
        подготовить();
        const Видимое было = видимое();
        std::vector<std::string> вызовы;
        {
            тест::Сбой_вызовов счёт;
            нажать(Отчет11::Сохранить);
            вызовы = счёт.вызовы();
        }
        ASSERT_EQ(сообщения.size(), 1);
        ASSERT_TRUE(сообщения[0].startsWith("Отчет сохранен"));
        const Байты новый = тест::байты_файла(имя);
        ASSERT_NE(новый, прежний);
        const Порча порчи[] = {Порча::Ошибка, Порча::Короткая, Порча::Короткая_и_всё};
        for (std::size_t k = 1; k <= вызовы.size(); ++k) {
            for (const Порча п : порчи) {
                if (!тест::применима(п, вызовы[k - 1])) continue;
                ++прогонов;
                подготовить();
                {
                    тест::Сбой_вызовов сбой(static_cast<int>(k), п, ENOSPC);
                    нажать(Отчет11::Сохранить);
                }
                const Байты итог = тест::байты_файла(имя);
                const bool есть = тест::файл_есть(имя);
                QString беда;
                if (сообщения.size() != 1) {
                    беда = "сообщений: " + QString::number(сообщения.size());
                } else if (сообщения[0].startsWith("Отчет сохранен")) {
                    if (итог != новый) беда = "сохранен, а файл не новый";
                } else if (!сообщения[0].startsWith("Отчет не сохранен")) {
                    беда = "сообщение: " + сообщения[0];
                } else if (есть != был_файл || (был_файл && итог != прежний)) {
                    беда = "не сохранен, а файл не прежний";
                }
                if (беда.isEmpty() && видимое() != было) беда = "файлы данных изменились";
                if (беда.isEmpty() && видимые() != QStringList{окна::Отчет11::имя})
                    беда = "окна: " + видимые().join(", ");
                QStringList лишние = лишние_файлы();
                лишние.removeAll(имя);
                if (беда.isEmpty() && п != Порча::Короткая_и_всё && !лишние.isEmpty())
                    беда = "осталось: " + лишние.join(", ");
                if (!беда.isEmpty()) {
                    ++плохих;
                    ADD_FAILURE() << "вызов " << k << " (" << вызовы[k - 1]
                                  << "): " << беда.toStdString();
                }
            }
        }
    }
    формы::установить_выбор_файла({});
    std::cout << "Сохранение отчета: " << прогонов << " прогонов, плохих исходов " << плохих
              << "\n";
    EXPECT_EQ(плохих, 0);
}

// The process dies just before or just after each call, in a child process of
// its own; afterwards the files are the old or the new ones, and the program
// makes the same change again as usual.
TEST_F(Сбой_ввода_вывода, смерть_до_и_после_каждого_вызова_оставляет_целые_файлы) {
    for (const Раскладка р : все_раскладки) {
        SCOPED_TRACE(название(р));
        раскладка = р;
        int прогонов = 0, плохих = 0;
        const int сразу = std::max(2, std::min(8, QThread::idealThreadCount()));
        for (const Действие д : все_действия) {
            SCOPED_TRACE(название(д));
            Видимое было, стало;
            std::vector<std::string> вызовы;
            ASSERT_NO_FATAL_FAILURE(образец(д, было, стало, вызовы));

            std::vector<Прогон> прогоны;
            for (std::size_t k = 1; k <= вызовы.size(); ++k) {
                for (const Порча п : {Порча::Смерть_до, Порча::Смерть_после}) {
                    прогоны.push_back({д, static_cast<int>(k), п});
                }
            }
            for (std::size_t начало = 0; начало < прогоны.size(); начало += сразу) {
                std::vector<std::unique_ptr<QProcess>> дети;
                std::vector<std::unique_ptr<QTemporaryDir>> папки;
                const std::size_t конец = std::min(прогоны.size(), начало + сразу);
                for (std::size_t i = начало; i < конец; ++i) {
                    const Прогон& п = прогоны[i];
                    папки.push_back(std::make_unique<QTemporaryDir>());
                    ASSERT_TRUE(QDir::setCurrent(папки.back()->path()));
                    подготовить_файлы();
                    auto ребёнок = std::make_unique<QProcess>();
                    QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
                    среда.insert(прогон_папка, папки.back()->path());
                    среда.insert(прогон_действие, QString::number(static_cast<int>(п.действие)));
                    среда.insert(прогон_номер, QString::number(п.номер));
                    среда.insert(прогон_порча, QString::number(static_cast<int>(п.порча)));
                    ребёнок->setProcessEnvironment(среда);
                    ребёнок->setProcessChannelMode(QProcess::MergedChannels);
                    ребёнок->start(QCoreApplication::applicationFilePath(),
                                   {"--gtest_filter=Сбой_ввода_вывода.прогон_в_своём_процессе"});
                    дети.push_back(std::move(ребёнок));
                }
                for (std::size_t i = начало; i < конец; ++i) {
                    const Прогон& п = прогоны[i];
                    QProcess& ребёнок = *дети[i - начало];
                    ++прогонов;
                    const bool вышел =
                        ребёнок.state() == QProcess::NotRunning || ребёнок.waitForFinished(60000);
                    const int ждали =
                        п.порча == Порча::Смерть_до ? тест::умер_до : тест::умер_после;
                    QString беда;
                    if (!вышел || ребёнок.exitStatus() != QProcess::NormalExit) {
                        беда = "процесс упал или завис: " + ребёнок.errorString();
                    } else if (ребёнок.exitCode() != ждали) {
                        беда = QString("код выхода %1: %2")
                                   .arg(ребёнок.exitCode())
                                   .arg(QString::fromUtf8(ребёнок.readAll()).right(2000));
                    } else {
                        ASSERT_TRUE(QDir::setCurrent(папки[i - начало]->path()));
                        const Видимое итог = видимое();
                        if (итог != было && итог != стало) беда = "файлы ни прежние, ни новые";
                    }
                    // The next run of the program takes the folder, clearing what the
                    // dead one left, and makes the change as usual.
                    if (беда.isEmpty()) {
                        закрыть_всё();
                        сбросить_модуль();
                        сообщения.clear();
                        ASSERT_TRUE(QDir::setCurrent(папки[i - начало]->path()));
                        if (!приложение::занять_папку()) беда = "папка занята";
                        подойти(д);
                        сделать(д);
                        приложение::освободить_папку();
                        if (!сообщения.isEmpty())
                            беда = "после смерти изменение не проходит";
                        else if (!лишние_файлы().isEmpty())
                            беда = "осталось: " + лишние_файлы().join(", ");
                        закрыть_всё();
                    }
                    if (!беда.isEmpty()) {
                        ++плохих;
                        ADD_FAILURE()
                            << название(д) << ", вызов " << п.номер << " ("
                            << вызовы[static_cast<std::size_t>(п.номер) - 1] << "), смерть "
                            << (п.порча == Порча::Смерть_до ? "до" : "после") << ": "
                            << беда.toStdString();
                    }
                }
            }
        }
        std::cout << "Смерть процесса, " << название(р) << ": " << прогонов
                  << " прогонов, плохих исходов " << плохих << "\n";
        EXPECT_EQ(плохих, 0);
    }
}

// The child's side of the test above: the operation in the given folder, with
// the given call spoiled. It exists only in a child the test starts, which it
// tells by the folder in the environment, so a run of the tests has nothing
// to skip.
class Прогон_в_своём_процессе : public Сбой_ввода_вывода {
  public:
    void TestBody() override {
        const auto действие = static_cast<Действие>(std::atoi(std::getenv(прогон_действие)));
        const int номер = std::atoi(std::getenv(прогон_номер));
        const auto порча = static_cast<Порча>(std::atoi(std::getenv(прогон_порча)));
        ASSERT_TRUE(QDir::setCurrent(QString::fromLocal8Bit(std::getenv(прогон_папка))));
        подойти(действие);
        тест::Сбой_вызовов сбой(номер, порча);
        сделать(действие);
    }
};

const bool прогон_в_своём_процессе =
    std::getenv(прогон_папка) != nullptr &&
    (::testing::RegisterTest("Сбой_ввода_вывода", "прогон_в_своём_процессе", nullptr, nullptr,
                             __FILE__, __LINE__,
                             []() -> Сбой_ввода_вывода* { return new Прогон_в_своём_процессе; }),
     true);

}  // namespace
