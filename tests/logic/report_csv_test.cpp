// The report saved for a spreadsheet: the bytes of a small table under Russian
// and C settings, and what a reader of comma-separated values gets back from it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "data_support.h"
#include "report/csv.h"

namespace {

// Two sessions as the program writes them, a third whose day holds a quote and
// a semicolon (a file changed by hand), and a fourth counted past the log's end.
const std::vector<Тип_сеанс> сеансы = {
    {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
    {"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f},
    {"Ср\"ед;а", 7, 30, 18, 20, 10.83, 19.39, 209.99f, -147.28f},
};
constexpr int сеансов = 4;

const QByteArray русская =
    "\xEF\xBB\xBF"
    "Номер сеанса;День недели;Начало сеанса;Окончание сеанса;Время сеанса;Часовой тариф, "
    "руб/час;Израсходованные деньги за сеанс, руб;Остаток денег, руб\r\n"
    "1;Понедельник;17:00;19:30;2,5;10,5;26,25;73,75\r\n"
    "2;Вторник;9:05;10:00;0,92;12;11,04;62,71\r\n"
    "3;\"Ср\"\"ед;а\";7:30;18:20;10,83;19,39;209,99;-147,28\r\n"
    "4;;0:00;0:00;0;0;0;0\r\n";

const QByteArray сишная =
    "\xEF\xBB\xBF"
    "Номер сеанса,День недели,Начало сеанса,Окончание сеанса,Время сеанса,\"Часовой тариф, "
    "руб/час\",\"Израсходованные деньги за сеанс, руб\",\"Остаток денег, руб\"\r\n"
    "1,Понедельник,17:00,19:30,2.5,10.5,26.25,73.75\r\n"
    "2,Вторник,9:05,10:00,0.92,12,11.04,62.71\r\n"
    "3,\"Ср\"\"ед;а\",7:30,18:20,10.83,19.39,209.99,-147.28\r\n"
    "4,,0:00,0:00,0,0,0,0\r\n";

TEST(Таблица_отчета, байты_под_русскими_и_сишными_настройками) {
    const struct {
        const char* что;
        QLocale локаль;
        const QByteArray& байты;
    } случаи[] = {
        {"русские", QLocale(QLocale::Russian, QLocale::Russia), русская},
        {"C", QLocale::c(), сишная},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.что);
        тест::Локаль локаль(с.локаль);
        const QByteArray таблица = отчет::таблица_csv(сеансов, сеансы);
        EXPECT_EQ(таблица, с.байты) << таблица.toStdString();
        EXPECT_EQ(отчет::таблица_csv(0, {}), с.байты.left(с.байты.indexOf("\r\n") + 2));
    }
}

// A reader of comma-separated values as a spreadsheet reads them: fields apart
// at the separator, quoted fields with their quotes doubled and their line
// breaks kept, rows ended by CR LF.
std::vector<QStringList> прочитать_csv(const QByteArray& байты, QChar разделитель) {
    QString т = QString::fromUtf8(байты);
    if (т.startsWith(QChar(0xFEFF))) т.remove(0, 1);
    std::vector<QStringList> строки;
    QStringList строка;
    QString поле;
    bool в_кавычках = false;
    for (qsizetype i = 0; i < т.size(); ++i) {
        const QChar з = т[i];
        if (в_кавычках) {
            if (з == u'"' && i + 1 < т.size() && т[i + 1] == u'"') {
                поле += з;
                ++i;
            } else if (з == u'"') {
                в_кавычках = false;
            } else {
                поле += з;
            }
        } else if (з == u'"' && поле.isEmpty()) {
            в_кавычках = true;
        } else if (з == разделитель) {
            строка << поле;
            поле.clear();
        } else if (з == u'\r' && i + 1 < т.size() && т[i + 1] == u'\n') {
            строка << поле;
            поле.clear();
            строки.push_back(строка);
            строка.clear();
            ++i;
        } else {
            поле += з;
        }
    }
    EXPECT_FALSE(в_кавычках);
    EXPECT_TRUE(поле.isEmpty() && строка.isEmpty()) << "последняя строка без CR LF";
    return строки;
}

TEST(Таблица_отчета, день_и_дробное_число_читаются_обратно) {
    const std::vector<Тип_сеанс> день_с_переводом = {
        {"Воскресенье", 21, 45, 23, 30, 1.75, 6, 10.5f, 0.5f},
        {"Ср\r\nеда", 7, 30.5f, 18, 20, 10.83, 19.39, 209.99f, -147.28f},
    };
    for (const QLocale& л : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
        SCOPED_TRACE(л.name().toStdString());
        тест::Локаль локаль(л);
        const QChar разделитель = отчет::разделитель_полей();
        EXPECT_NE(QString(разделитель), л.decimalPoint());
        const auto строки = прочитать_csv(отчет::таблица_csv(2, день_с_переводом), разделитель);
        ASSERT_EQ(строки.size(), 3u);
        for (const QStringList& с : строки) EXPECT_EQ(с.size(), 8);
        EXPECT_EQ(строки[1][1], "Воскресенье");
        EXPECT_EQ(строки[2][1], "Ср\r\nеда");
        EXPECT_EQ(строки[2][2], "7:" + л.toString(30.5));
        bool число = false;
        EXPECT_EQ(л.toFloat(строки[1][4], &число), 1.75f);
        EXPECT_TRUE(число);
        EXPECT_EQ(л.toFloat(строки[1][7], &число), 0.5f);
        EXPECT_TRUE(число);
        EXPECT_EQ(л.toFloat(строки[2][6], &число), 209.99f);
        EXPECT_TRUE(число);
        EXPECT_EQ(л.toFloat(строки[2][7], &число), -147.28f);
        EXPECT_TRUE(число);
    }
}

}  // namespace

namespace {

// A day read from a damaged Result.dat that a spreadsheet would run as a formula
// is written after an apostrophe, which keeps it text there; figures, negative
// ones too, are written as they are, and a day that only holds such a sign
// further on is left alone.
TEST(Таблица_отчета, ячейки_формулы_пишутся_текстом) {
    тест::Локаль локаль(QLocale(QLocale::Russian, QLocale::Russia));
    const struct {
        QString день;
        QByteArray поле;  // the day's field as written
    } случаи[] = {
        {"=1+2", "'=1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+7", "'+7"},
        {"-3", "'-3"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"=A1;B1", "\"'=A1;B1\""},
        {"'=1", "'=1"},
        {"Ср=1", "Ср=1"},
        {" =1", " =1"},
        {"", ""},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.день.toStdString());
        const std::vector<Тип_сеанс> сеанс = {
            {с.день, 7, 30, 18, 20, -10.83, -19.39, -209.99f, -147.28f}};
        const QByteArray таблица = отчет::таблица_csv(1, сеанс);
        const QByteArray строка = таблица.mid(таблица.indexOf("\r\n") + 2);
        EXPECT_EQ(строка, "1;" + с.поле + ";7:30;18:20;-10,83;-19,39;-209,99;-147,28\r\n");
    }
    // Hours read as no number, and a negative hour: text, not a figure.
    const std::vector<Тип_сеанс> порча = {
        {"Среда", -3, 0, 18, 0, -HUGE_VAL, std::nan(""), -INFINITY, 5}};
    const QByteArray таблица = отчет::таблица_csv(1, порча);
    EXPECT_EQ(таблица.mid(таблица.indexOf("\r\n") + 2),
              "1;Среда;'-3:00;18:00;'-Infinity;NaN;'-Infinity;5\r\n");
}

}  // namespace
