// Saving the report for a spreadsheet from the report window: the file proposed,
// the table written whole (or not at all) where the user chose, the program's own
// data files never written over, and a message saying where the report went or
// why it did not.

#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/failure.h"
#include "faults_support.h"
#include "session_support.h"
#include "store/codec.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/undo_question.h"

namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::Байты;

// The figures chain like a real log: 2.5 h at 10.5 costs 26.25 and leaves 73.75, then 0.92 h at 12
// costs 11.04 and leaves 62.71, the balance данные() puts into Money.dat.
const std::vector<Тип_сеанс> два_сеанса = {
    {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
    {"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f},
};

// The UTF-8 byte order mark comes first and lines end in CRLF. Fields are split by semicolons
// because the comma is taken: it is the decimal sign in the rows and occurs inside two of the
// column names.
const QByteArray заголовок =
    "\xEF\xBB\xBF"
    "Номер сеанса;День недели;Начало сеанса;Окончание сеанса;Время сеанса;Часовой тариф, "
    "руб/час;Израсходованные деньги за сеанс, руб;Остаток денег, руб\r\n";
// The leading number is the session's place in the log, not a field of the record. Minutes are
// padded to two digits but hours are not (9 and 5 give 9:05), and numbers carry no trailing zeros
// (2.5 gives 2,5 and 12 stays 12).
const QByteArray первая = "1;Понедельник;17:00;19:30;2,5;10,5;26,25;73,75\r\n";
const QByteArray вторая = "2;Вторник;9:05;10:00;0,92;12;11,04;62,71\r\n";

Байты байты(const QByteArray& б) {
    return Байты(б.begin(), б.end());
}

// Stands in for the file dialog: records the title and the name proposed on each request and
// returns `ответ` as the user's choice.
class Сохранение : public тест::GUI {
  protected:
    void SetUp() override {
        GUI::SetUp();
        // The lambda reads `ответ` when it is called, so one installation serves several saves
        // with different paths.
        формы::установить_выбор_файла([this](const QString& заголовок, const QString& предложено) {
            заголовки << заголовок;
            предложения << предложено;
            return ответ;
        });
    }
    void TearDown() override {
        // The installed lambda holds `this`, so it is removed before the fixture goes away.
        формы::установить_выбор_файла({});
        GUI::TearDown();
    }

    void данные() {
        тест::записать_файл("Money.dat", тест::байты_денег(62.71f, 2));
        Байты журнал;
        for (const Тип_сеанс& с : два_сеанса) {
            // The log is the encoded records back to back with nothing between them.
            const auto слот = хранилище::закодировать(с);
            журнал.insert(журнал.end(), слот.begin(), слот.end());
        }
        тест::записать_файл("Result.dat", журнал);
    }
    // The report open, then "Сохранить…" answered with `путь`.
    void сохранить(const QString& путь) {
        // Must be set before the button is pressed, since the picker is asked during the press.
        ответ = путь;
        // A second save in the same test goes through the report window already open, so it shows
        // whether that window has followed an undo.
        if (!окно(окна::Отчет11::имя)) {
            в_меню();
            нажать(Меню::Отчет3);
        }
        нажать(Отчет11::Сохранить);
    }
    static QString здесь(const QString& имя) { return QDir::current().absoluteFilePath(имя); }
    // The data files as they were written by данные().
    void данные_прежние() {
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(62.71f, 2));
        // Two records of 56 bytes each; the log is checked by size only, the balance byte for
        // byte.
        EXPECT_EQ(тест::байты_файла("Result.dat").size(), 112u);
        EXPECT_FALSE(тест::файл_есть("Tariff.dat"));
    }

    QString ответ;
    QStringList заголовки, предложения;
};

TEST_F(Сохранение, показанные_сеансы_в_файле_и_сообщение_где_он) {
    данные();
    сохранить(здесь("отчет.csv"));
    ASSERT_EQ(предложения.size(), 1);
    EXPECT_EQ(заголовки, QStringList{"Сохранить отчет"});
    // The report of today, proposed in a folder that exists.
    const QFileInfo предложено(предложения[0]);
    EXPECT_EQ(предложено.fileName(),
              "Vremiks-отчет-" + QDate::currentDate().toString("yyyy-MM-dd") + ".csv");
    EXPECT_TRUE(предложено.absoluteDir().exists()) << предложения[0].toStdString();
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + здесь("отчет.csv") + "»."});
    EXPECT_EQ(тест::байты_файла("отчет.csv"), байты(заголовок + первая + вторая));
    данные_прежние();
    EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
    EXPECT_FALSE(закончена());
    // Money.dat, Result.dat and the report. Hidden files are counted too, so a temporary file left
    // behind would show.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);

    // Taken back, the last session is no longer in the report saved.
    нажать(Отчет11::ОтменаСеанса);
    нажать(окна::Вопрос_отмена::Да);
    сохранить(здесь("после.csv"));
    EXPECT_EQ(тест::байты_файла("после.csv"), байты(заголовок + первая));
    // With no session in the log the table holds its header alone.
    нажать(Отчет11::ОтменаСеанса);
    нажать(окна::Вопрос_отмена::Да);
    сохранить(здесь("пусто.csv"));
    EXPECT_EQ(тест::байты_файла("пусто.csv"), байты(заголовок));
    // One message for each of the three saves; the undos add none.
    EXPECT_EQ(сообщения.size(), 3);
}

TEST_F(Сохранение, прежний_файл_заменяется_целиком_а_чужой_временный_остаётся) {
    данные();
    // Longer than the new report, so writing over it without truncation would leave a tail of x
    // and fail the comparison.
    тест::записать_файл("отчет.csv", Байты(1000, 'x'));
    ASSERT_EQ(::chmod("отчет.csv", 0640), 0);
    // A file of the user's under the name the writer tries first for its own.
    тест::записать_файл("отчет.csv.tmp", байты("чужое"));
    сохранить(здесь("отчет.csv"));
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + здесь("отчет.csv") + "»."});
    EXPECT_EQ(тест::байты_файла("отчет.csv"), байты(заголовок + первая + вторая));
    struct stat о;
    ASSERT_EQ(::stat("отчет.csv", &о), 0);
    // The mask drops the file type bits and keeps the permissions, which must survive the
    // replacement.
    EXPECT_EQ(о.st_mode & 07777, 0640u);
    EXPECT_EQ(тест::байты_файла("отчет.csv.tmp"), байты("чужое"));
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

TEST_F(Сохранение, файлы_данных_программы_не_заменяются) {
    struct Случай {
        const char* что;
        QString имя;
        std::function<void()> приготовить = [] {};
        QString названо = {};  // the file the message names, where a link leads elsewhere
    };
    // The second case is refused by name alone, whatever the letter case, as no such file exists
    // there. A symbolic link is reported under its target, while a hard link has no target to name
    // and is reported under its own path.
    const Случай случаи[] = {
        {"Money.dat по имени", "Money.dat"},
        {"Result.dat в другой папке, другими буквами", "папка/result.DAT",
         [] { ASSERT_TRUE(QDir().mkdir("папка")); }},
        {"ссылка на Money.dat", "ссылка.csv",
         [] { ASSERT_EQ(::symlink("Money.dat", "ссылка.csv"), 0); }, "Money.dat"},
        {"жёсткая ссылка на Result.dat", "копия.csv",
         [] { ASSERT_EQ(::link("Result.dat", "копия.csv"), 0); }},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        данные();
        // Runs after данные() because a hard link can only be made to a Result.dat that already
        // exists.
        с.приготовить();
        сохранить(здесь(с.имя));
        const QString путь = здесь(с.названо.isEmpty() ? с.имя : с.названо);
        EXPECT_EQ(сообщения, QStringList{"Отчет не сохранен: «" + путь +
                                         "» — файл данных программы, отчет не может его "
                                         "заменить. Выберите другое имя файла."});
        данные_прежние();
        EXPECT_FALSE(тест::файл_есть("папка/result.DAT"));
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
        EXPECT_FALSE(закончена());
    }
}

TEST_F(Сохранение, сбой_говорит_почему_и_не_оставляет_файла) {
    struct Случай {
        const char* что;
        QString имя;
        int номер;
        QString почему;
        std::function<void()> приготовить = [] {};
        const char* вызов = nullptr;  // every call of it fails with ENOSPC
    };
    const QString полон = "Файл «отчет.csv» не записан: диск заполнен";
    // The last two cases give the same text but stop at different steps: pwrite fails while the
    // contents are being written, renameat when the finished file is to take its final name.
    const Случай случаи[] = {
        {"нет такой папки", "нет/отчет.csv", сбой::номер_для_errno(ENOENT),
         "Файл «отчет.csv» не открыт: путь не найден"},
        {"на месте файла папка", "папка.csv", сбой::Ошибка_доступа_к_файлу,
         "Файл «папка.csv» не открыт: на его месте папка, устройство или канал, а не обычный файл",
         [] { ASSERT_TRUE(QDir().mkdir("папка.csv")); }},
        {"диск полон", "отчет.csv", сбой::номер_для_errno(ENOSPC), полон, [] {}, "pwrite"},
        {"сбой переименования", "отчет.csv", сбой::номер_для_errno(ENOSPC), полон, [] {},
         "renameat"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        данные();
        с.приготовить();
        {
            // The inner block ends the injected failure before the checks below; the optional
            // stays empty for cases that name no call.
            std::optional<тест::Сбой_вызовов> сбой;
            if (с.вызов) сбой.emplace(с.вызов, ENOSPC);
            сохранить(здесь(с.имя));
        }
        // The message gives the full path chosen, but the reason inside it gives only the bare
        // file name, as with нет/отчет.csv.
        EXPECT_EQ(сообщения, QStringList{"Отчет не сохранен в файл «" + здесь(с.имя) + "»: " +
                                         с.почему + " (ошибка " + QString::number(с.номер) + ")."});
        данные_прежние();
        // Only the two data files: neither a partial report nor a temporary one may remain. The
        // folder папка.csv is not counted, as QDir::Files lists no folders.
        EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
        EXPECT_FALSE(закончена());
    }
}

TEST_F(Сохранение, отказ_от_выбора_ничего_не_пишет) {
    данные();
    сохранить(QString());
    // Shows that the picker was really asked, so the silence checked next comes from the refusal
    // and not from a press that did nothing.
    EXPECT_EQ(предложения.size(), 1);
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    данные_прежние();
    EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
}

}  // namespace
