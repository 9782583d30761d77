// Files changed behind an open window, as a file-sync tool or a second machine
// changes them: each save starts from the file as it is now, keeps what it does
// not change as the file holds it, says so where the window showed other
// figures, and never writes back a figure it did not read from that file. And
// the figures that are no number, and the report's cells a spreadsheet would
// run as formulas.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

#include "card/card.h"
#include "common/failure.h"
#include "forms/lines_view.h"
#include "session_support.h"
#include "store/codec.h"
#include "store/system.h"
#include "tariffs_support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/undo_question.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_отмена = окна::Вопрос_отмена;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Итог = окна::Итог;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::Байты;

using тест::журнал_из;

const Тип_сеанс понедельник{"Понедельник", 8, 0, 10, 0, 2, 20, 40, 60};
const Тип_сеанс вторник{"Вторник", 18, 30, 19, 0, 0.5, 34.58, 17.29f, 62.71f};
const Тип_сеанс среда{"Среда", 8, 0, 9, 0, 1, 20, 20, 42.71f};
// Recorded on another machine and brought in by the sync tool.
const Тип_сеанс четверг{"Четверг", 10, 0, 12, 0, 2, 15, 30, 12.71f};

// What a file-sync tool does: the new contents under a name of its own beside
// the file, renamed over it. The program's open window knows nothing of it.
void заменить_переименованием(const char* имя, const Байты& байты) {
    const QString свой = QStringLiteral(".sync-") + QString::fromLatin1(имя);
    тест::записать_файл(свой, байты);
    ASSERT_EQ(::rename(свой.toLocal8Bit().constData(), имя), 0) << имя;
}

// The lines of the report, the empty one behind the last line end left out.
QStringList строки_отчета() {
    QStringList строки;
    формы::Просмотр_строк* в = Отчет11::ВыводОтчета();
    for (qsizetype i = 0; i + 1 < в->строк(); ++i) строки << в->строка(i);
    return строки;
}

class За_окном : public тест::Сеанс {
  protected:
    // Three sessions on a card of 100, as this machine recorded them.
    void три_сеанса() {
        тест::записать_файл("Money.dat", тест::байты_денег(42.71f, 3));
        тест::записать_файл("Result.dat", журнал_из({понедельник, вторник, среда}));
    }
    // The sync tool brings session 4 from the other machine.
    void четвёртый_с_другой_машины() { четвёртый_с_другой_машины_снаружи(); }
    // The same, from a plain function (a system call's stand-in calls it).
    static void четвёртый_с_другой_машины_снаружи() {
        заменить_переименованием("Result.dat", журнал_из({понедельник, вторник, среда, четверг}));
        заменить_переименованием("Money.dat", тест::байты_денег(12.71f, 4));
    }
    void к_отчету() {
        if (окно(окна::Меню::имя) == nullptr) в_меню();
        нажать(Меню::Отчет3);
    }
};

// The card value window is open while Money.dat changes behind it; the value
// saved replaces the balance, and the counter is the one the file holds by then.
TEST_F(За_окном, стоимость_карты_сохраняет_счётчик_из_файла) {
    struct Случай {
        const char* что;
        std::function<void()> за_окном;
        std::int16_t счётчик;  // Money.dat's by the time "Сохранить" is pressed
        QString сообщение;     // none where nothing changed
    };
    const Случай случаи[] = {
        {"ничего не менялось", [] {}, 3, {}},
        {"синхронизация принесла сеанс 4", [this] { четвёртый_с_другой_машины(); }, 4,
         "Файл «Money.dat» изменился, пока было открыто окно стоимости карты (его записала "
         "другая программа): остаток на карте был 12,71 руб., а не 42,71 руб., сеансов в "
         "журнале: 4. Записана введенная стоимость карты, 250 руб.; сеансы журнала сохранены."},
        {"другая программа ввела стоимость карты",
         [] { заменить_переименованием("Money.dat", тест::байты_денег(500, 3)); }, 3,
         "Файл «Money.dat» изменился, пока было открыто окно стоимости карты (его записала "
         "другая программа): остаток на карте был 500 руб., а не 42,71 руб., сеансов в "
         "журнале: 3. Записана введенная стоимость карты, 250 руб.; сеансы журнала сохранены."},
        {"сеанс отменён на месте",
         [] { тест::записать_файл("Money.dat", тест::байты_денег(62.71f, 2)); }, 2,
         "Файл «Money.dat» изменился, пока было открыто окно стоимости карты (его записала "
         "другая программа): остаток на карте был 62,71 руб., а не 42,71 руб., сеансов в "
         "журнале: 2. Записана введенная стоимость карты, 250 руб.; сеансы журнала сохранены."},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        три_сеанса();
        в_меню();
        нажать(Меню::Кредит);
        ASSERT_EQ(текст(Ввод_кредита::Кредит2), "42,71");
        с.за_окном();
        ввести(Ввод_кредита::Кредит2, "250");
        нажать(Ввод_кредита::да);

        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(250, с.счётчик));
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(сообщения, с.сообщение.isEmpty() ? QStringList{} : QStringList{с.сообщение});
        // Every session the file counts is in the report, session 4 included.
        сообщения.clear();
        к_отчету();
        ASSERT_EQ(строки_отчета().size(), с.счётчик);
        EXPECT_TRUE(строки_отчета().last().startsWith(QString::number(с.счётчик) + " "));
        EXPECT_TRUE(сообщения.isEmpty());
    }
}

// The report is open while the files change behind it; taking "the last session"
// back then would go by sessions the window does not show. The report is read
// again and the user told, and nothing is written until the user asks again.
TEST_F(За_окном, отмена_после_изменений_за_отчетом_читает_отчет_заново) {
    const QString оба =
        "Файлы «Money.dat» и «Result.dat» изменились, пока было открыто окно отчета (их "
        "записала другая программа): отчет прочитан заново, ничего не отменено. Последний "
        "сеанс теперь номер 4. Проверьте его и, если нужно, отмените снова.";
    struct Случай {
        const char* что;
        std::function<void()> за_окном;
        bool после_вопроса;  // the change comes while the question is open
        QString сообщение;   // none: the files hold what the report lists
        int строк;           // in the report read again
        Байты деньги_после;  // after the second try, taken back
    };
    const Случай случаи[] = {
        {"синхронизация принесла сеанс 4", [this] { четвёртый_с_другой_машины(); }, false, оба, 4,
         тест::байты_денег(42.71f, 3)},
        {"сеанс 4 пришёл, пока открыт вопрос", [this] { четвёртый_с_другой_машины(); }, true, оба,
         4, тест::байты_денег(42.71f, 3)},
        {"сеанс 3 переписан в журнале на месте",
         [] {
             тест::записать_файл("Result.dat", журнал_из({понедельник, вторник, четверг}));
         },
         false,
         "Файл «Result.dat» изменился, пока было открыто окно отчета (его записала другая "
         "программа): отчет прочитан заново, ничего не отменено. Последний сеанс теперь номер "
         "3. Проверьте его и, если нужно, отмените снова.",
         3, тест::байты_денег(72.71f, 2)},
        {"журнал очищен на другой машине",
         [] { заменить_переименованием("Money.dat", тест::байты_денег(42.71f, 0)); },
         true,
         "Файл «Money.dat» изменился, пока было открыто окно отчета (его записала другая "
         "программа): отчет прочитан заново, ничего не отменено. Сеансов в журнале нет.",
         0,
         {}},
        {"файлы заменены теми же байтами",
         [] {
             заменить_переименованием("Result.dat", журнал_из({понедельник, вторник, среда}));
             заменить_переименованием("Money.dat", тест::байты_денег(42.71f, 3));
         },
         false,
         {},
         3,
         тест::байты_денег(62.71f, 2)},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        три_сеанса();
        к_отчету();
        ASSERT_EQ(строки_отчета().size(), 3);
        Байты деньги, журнал;
        const auto изменить = [&] {
            с.за_окном();
            деньги = тест::байты_файла("Money.dat");
            журнал = тест::байты_файла("Result.dat");
        };
        if (с.после_вопроса) {
            нажать(Отчет11::ОтменаСеанса);
            ASSERT_NE(окно(окна::Вопрос_отмена::имя), nullptr);
            изменить();
            нажать(Вопрос_отмена::Да);
        } else {
            изменить();
            нажать(Отчет11::ОтменаСеанса);
        }
        if (!с.сообщение.isEmpty()) {
            EXPECT_EQ(сообщения, QStringList{с.сообщение});
            EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
            EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
            EXPECT_EQ(окно(окна::Вопрос_отмена::имя), nullptr);
            EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
            EXPECT_EQ(строки_отчета().size(), с.строк);
            if (с.строк > 0) {
                EXPECT_TRUE(строки_отчета().last().startsWith(QString::number(с.строк) + " "));
            }
            EXPECT_EQ(Отчет11::ОтменаСеанса()->isEnabled(), с.строк > 0);
            // Asked again, the question is about the session the report now ends with.
            сообщения.clear();
            if (с.строк == 0) continue;
            нажать(Отчет11::ОтменаСеанса);
        }
        ASSERT_NE(окно(окна::Вопрос_отмена::имя), nullptr);
        EXPECT_TRUE(Вопрос_отмена::Вопрос()->text().startsWith(
            QString("Отменить последний сеанс, номер %1?\n").arg(с.строк)));
        нажать(Вопрос_отмена::Да);
        EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.деньги_после);
        EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
        EXPECT_EQ(строки_отчета().size(), с.строк - 1);
    }
}

// A balance that is no number, already in Money.dat: taking the last session
// back and clearing the log both fail with 6 (overflow), and Money.dat keeps its
// bytes.
TEST_F(За_окном, остаток_не_число_отмена_и_очистка_дают_сбой_6) {
    struct Случай {
        const char* что;
        float остаток;
        std::vector<Тип_сеанс> журнал;  // the counter is 3 in every case
    };
    const Случай случаи[] = {
        {"NaN, запись сеанса цела",
         std::numeric_limits<float>::quiet_NaN(),
         {понедельник, вторник, среда}},
        {"NaN, счётчик дальше журнала",
         std::numeric_limits<float>::quiet_NaN(),
         {понедельник, вторник}},
        {"бесконечность, запись сеанса пуста", INFINITY, {понедельник, вторник, Тип_сеанс{}}},
        {"минус бесконечность", -INFINITY, {понедельник, вторник, среда}},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        for (const bool очистка : {false, true}) {
            SCOPED_TRACE(очистка ? "очистка" : "отмена");
            новый_случай();
            const Байты деньги = тест::байты_денег(с.остаток, 3);
            тест::записать_файл("Money.dat", деньги);
            тест::записать_файл("Result.dat", журнал_из(с.журнал));
            в_меню();
            if (очистка) {
                нажать(Меню::Удаление1);
                нажать(Вопрос_удаление::да2);
                EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
            } else {
                нажать(Меню::Отчет3);
                нажать(Отчет11::ОтменаСеанса);
                EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
                EXPECT_EQ(строки_отчета().size(), 3);
            }
            EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(сбой::Переполнение)});
            EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
            EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из(с.журнал));
            EXPECT_FALSE(закончена());
        }
    }
}

// Money.dat and Result.dat replaced while a session is being recorded, after the
// balance was read and before the new record is written: neither the counter nor
// the record stays over the other program's figures, and the user is told.
TEST_F(За_окном, учёт_сеанса_не_пишет_счётчик_поверх_чужого) {
    тест::записать_тарифы(тест::понедельник());
    три_сеанса();
    // The sync tool's rename comes as the log is opened for the new record.
    static std::function<void()> при_журнале;
    при_журнале = [] { четвёртый_с_другой_машины_снаружи(); };
    auto& вызовы = хранилище::система::вызовы();
    const auto прежние = вызовы;
    вызовы.openat = [](int папка, const char* имя, int флаги, mode_t права) {
        if (std::strcmp(имя, "Result.dat") == 0 && при_журнале) std::exchange(при_журнале, {})();
        return хранилище::система::настоящие().openat(папка, имя, флаги, права);
    };
    учесть({"Понедельник", "17", "00", "19", "00"});
    вызовы = прежние;
    EXPECT_FALSE(при_журнале);
    EXPECT_EQ(сообщения,
              QStringList{тест::общее_сообщение(
                  сбой::Ошибка_доступа_к_файлу,
                  "Файл «Money.dat» изменился во время учета сеанса (его записала другая "
                  "программа): сеанс не учтен, остаток и счетчик в файле прежние. Введите сеанс "
                  "снова")});
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(12.71f, 4));
    // The new record had gone to slot 4 of the file brought in, which its counter
    // counts: the other machine's session 4 is put back there.
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из({понедельник, вторник, среда, четверг}));
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
}

// The tariff editor is open while another program writes Tariff.dat: the days the
// user did not change are saved as the file holds them now, the user's own as
// typed, and the message says which went which way.
class Тарифы_за_окном : public тест::Редактор {};

TEST_F(Тарифы_за_окном, сохранение_берёт_нетронутые_дни_из_файла) {
    const QString начало =
        "Файл «Tariff.dat» изменился, пока был открыт редактор тарифов (его записала другая "
        "программа). Тарифы сохранены.";
    struct Правка {
        QString поле, текст;
    };
    struct Случай {
        const char* что;
        bool будни;
        std::vector<std::pair<int, Тип_тариф>> за_окном;  // records written behind the editor
        std::vector<Правка> правки;                       // typed in the editor
        // Record r of the file saved, from the table as it was before the editor
        // opened (`было`) and as the other program left it (`стало`).
        std::function<Тип_тариф(int r, const std::vector<Тип_тариф>& было,
                                const std::vector<Тип_тариф>& стало)>
            ждём;
        QString сообщение;
    };
    const auto по_дню = [](int r, const std::vector<Тип_тариф>&,
                           const std::vector<Тип_тариф>& стало) { return стало[r - 1]; };
    const Случай случаи[] = {
        {"ничего не менялось",
         false,
         {},
         {{"ПонТар1", "99"}},
         [](int r, const auto& было, const auto&) {
             return r == 1 ? Тип_тариф{1, 1.5f, 99} : было[r - 1];
         },
         {}},
        {"за окном изменилась пятница и воскресенье",
         false,
         {{41, {0, 24, 3}}, {70, {1, 2, 3}}},
         {{"ПонТар1", "99"}},
         [по_дню](int r, const auto& было, const auto& стало) {
             return r == 1 ? Тип_тариф{1, 1.5f, 99} : по_дню(r, было, стало);
         },
         начало + " Дни, которых вы не меняли, записаны такими, какие они в файле сейчас: "
                  "Пятница, Воскресенье."},
        {"понедельник изменился и за окном, и в окне",
         false,
         {{2, {5, 6, 7}}, {31, {1, 2, 3}}},
         {{"ПонТар1", "99"}},
         [по_дню](int r, const auto& было, const auto& стало) {
             if (r == 1) return Тип_тариф{1, 1.5f, 99};
             return r <= 10 ? было[r - 1] : по_дню(r, было, стало);
         },
         начало + " Дни, которых вы не меняли, записаны такими, какие они в файле сейчас: "
                  "Четверг. Изменения в файле заменены тарифами из редактора: Понедельник."},
        {"будни: за окном изменилась среда",
         true,
         {{21, {1, 2, 3}}},
         {{"ПонТар1", "99"}},
         [](int r, const auto& было, const auto&) {
             if (r > 50) return было[r - 1];
             const int ряд = (r - 1) % 10 + 1;
             return ряд == 1 ? Тип_тариф{1, 1.5f, 99} : было[ряд - 1];
         },
         начало + " Изменения в файле заменены тарифами из редактора: Среда."},
        {"будни: за окном изменился понедельник, в окне суббота",
         true,
         {{1, {0, 24, 5}}},
         {{"СубНач2", "7,5"}},
         [](int r, const auto&, const auto& стало) {
             if (r == 52) return Тип_тариф{7.5f, 52.5f, -52};
             return r > 50 ? стало[r - 1] : стало[(r - 1) % 10];
         },
         начало + " Дни, которых вы не меняли, записаны такими, какие они в файле сейчас: "
                  "Понедельник."},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        const std::vector<Тип_тариф> было = тест::разные_записи();
        тест::записать_файл("Tariff.dat", тест::файл_тарифов(было));
        открыть_редактор();
        std::vector<Тип_тариф> стало = было;
        for (const auto& [r, з] : с.за_окном) стало[static_cast<std::size_t>(r - 1)] = з;
        if (!с.за_окном.empty()) заменить_переименованием("Tariff.dat", тест::файл_тарифов(стало));
        for (const Правка& п : с.правки) ввести_тариф(п.поле, п.текст);
        if (с.будни) щёлкнуть_флажок();
        сохранить();

        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(сообщения, с.сообщение.isEmpty() ? QStringList{} : QStringList{с.сообщение});
        std::vector<Тип_тариф> ждём;
        for (int r = 1; r <= 70; ++r) ждём.push_back(с.ждём(r, было, стало));
        const Байты файл = тест::байты_файла("Tariff.dat");
        EXPECT_EQ(файл, тест::файл_тарифов(ждём));
        for (int r = 1; r <= 70 && файл != тест::файл_тарифов(ждём); ++r) {
            const Тип_тариф есть = тест::запись_тарифа(файл, r);
            const Тип_тариф надо = ждём[static_cast<std::size_t>(r - 1)];
            EXPECT_TRUE(есть.Начало == надо.Начало && есть.Конец == надо.Конец &&
                        есть.Ставка == надо.Ставка)
                << "запись " << r << ": " << есть.Начало << " " << есть.Конец << " " << есть.Ставка;
        }
    }
}

// A day read from a damaged Result.dat that a spreadsheet would run as a formula
// reaches the table saved from the report as text; the negative figures of the
// same rows stay figures.
TEST_F(За_окном, отчет_для_таблицы_пишет_формулы_текстом) {
    тест::записать_файл("Money.dat", тест::байты_денег(-147.28f, 3));
    тест::записать_файл("Result.dat",
                        журнал_из({{"=1+2", 17, 0, 19, 30, 2.5, 10.5, 26.25f, -73.75f},
                                   {"@SUM(A1)", 9, 5, 10, 0, 0.92, 12, 11.04f, -84.79f},
                                   {"-3", 7, 30, 18, 20, 10.83, 19.39, 62.49f, -147.28f}}));
    const QString путь = QDir::current().absoluteFilePath("отчет.csv");
    формы::установить_выбор_файла([&путь](const QString&, const QString&) { return путь; });
    к_отчету();
    нажать(Отчет11::Сохранить);
    формы::установить_выбор_файла({});
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + путь + "»."});
    const QByteArray таблица =
        QByteArray(reinterpret_cast<const char*>(тест::байты_файла("отчет.csv").data()),
                   static_cast<qsizetype>(тест::байты_файла("отчет.csv").size()));
    EXPECT_EQ(таблица.mid(таблица.indexOf("\r\n") + 2),
              "1;'=1+2;17:00;19:30;2,5;10,5;26,25;-73,75\r\n"
              "2;'@SUM(A1);9:05;10:00;0,92;12;11,04;-84,79\r\n"
              "3;'-3;7:30;18:20;10,83;19,39;62,49;-147,28\r\n");
}

}  // namespace
