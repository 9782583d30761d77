// The report window as the user opens it from the menu: the counter from
// Money.dat, the sessions from Result.dat, one line per session under captions
// that stand over their columns.

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <vector>

#include "app/state.h"
#include "store/codec.h"
#include "support.h"

namespace {

using тест::GUI;

QString _(int пробелов) { return QString(пробелов, QLatin1Char(' ')); }

// Data files as the program leaves them: the balance and counter, the log.
void записать_данные(float остаток, std::int16_t число, const std::vector<Тип_сеанс>& сеансы) {
    const auto деньги = хранилище::закодировать(Тип_деньги{остаток, число});
    тест::записать_файл("Money.dat", тест::Байты(деньги.begin(), деньги.end()));
    тест::Байты журнал;
    for (const Тип_сеанс& с : сеансы) {
        const auto слот = хранилище::закодировать(с);
        журнал.insert(журнал.end(), слот.begin(), слот.end());
    }
    тест::записать_файл("Result.dat", журнал);
}

const std::vector<Тип_сеанс> два_сеанса = {
    {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
    {"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f},
};

const QStringList строки_двух_сеансов = {
    "1" + _(5) + "Понедельник" + _(4) + "17" + _(2) + "-  " + "0" + _(4) + "19" + _(2) + "-  " +
        "30" + _(3) + "2,5" + _(6) + "10,5" + _(7) + "26,25" + _(6) + "73,75",
    "2" + _(5) + "Вторник" + _(8) + "9" + _(3) + "-  " + "5" + _(4) + "10" + _(2) + "-  " + "0" +
        _(4) + "0,92" + _(6) + "12" + _(9) + "11,04" + _(6) + "62,71",
};

class Окно_отчета : public GUI {
protected:
  QPlainTextEdit* вывод() const { return отчет11::ВыводОтчета(); }
  // What the box shows, line by line.
  QStringList показанные_строки() const {
      QStringList строки;
      for (QTextBlock б = вывод()->document()->begin(); б.isValid(); б = б.next()) {
          строки << б.text();
      }
      return строки;
    }
};

TEST_F(Окно_отчета, из_меню_показывает_только_отчет_по_строке_на_сеанс) {
    записать_данные(62.71f, 2, два_сеанса);
    const тест::Байты деньги = тест::байты_файла("Money.dat");
    const тест::Байты журнал = тест::байты_файла("Result.dat");
    в_меню();
    нажать(меню::Отчет3);

    EXPECT_EQ(видимые(), QStringList{окна::Отчет11});
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(открытое(окна::Отчет11)->windowTitle(), "Отчет");
    EXPECT_EQ(отчет11::Label9()->text(), "ОТЧЕТ ОБ ИСПОЛЬЗОВАНИИ INTERNET-КАРТЫ");
    EXPECT_EQ(отчет11::Возврат()->text(), "Назад");
    ASSERT_NE(вывод(), nullptr);
    // Each line, the last one too, ends with a carriage return, which the box shows
    // as a line break: two lines and an empty one behind the last break.
    EXPECT_EQ(показанные_строки(), строки_двух_сеансов + QStringList{""});
    EXPECT_EQ(Модуль1().Номер_сеанса, 2);
    // Reading the report changes no data file.
    EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
}

TEST_F(Окно_отчета, открытый_дважды_даёт_тот_же_текст_а_назад_ведёт_в_новое_меню) {
    записать_данные(62.71f, 2, два_сеанса);
    в_меню();
    открытое(окна::Меню)->setProperty("прежнее", true);
    нажать(меню::Отчет3);
    ASSERT_NE(вывод(), nullptr);
    const QString первый = вывод()->toPlainText();
    // An edit in the box is never read back nor kept.
    ввести(отчет11::ВыводОтчета, "typed over");

    нажать(отчет11::Возврат);
    EXPECT_EQ(видимые(), QStringList{окна::Меню});
    EXPECT_EQ(окно(окна::Отчет11), nullptr);
    EXPECT_FALSE(открытое(окна::Меню)->property("прежнее").isValid());
    EXPECT_FALSE(закончена());

    нажать(меню::Отчет3);
    ASSERT_NE(вывод(), nullptr);
    EXPECT_EQ(вывод()->toPlainText(), первый);
    EXPECT_EQ(показанные_строки(), строки_двух_сеансов + QStringList{""});
}

TEST_F(Окно_отчета, пустой_журнал_даёт_пустое_поле_под_подписями) {
    struct Случай {
        const char* что;
        bool файлы;  // false: no data files at all
    };
    for (const Случай с : {Случай{"новые файлы", false}, Случай{"журнал очищен", true}}) {
        SCOPED_TRACE(с.что);
        формы::сбросить_окончание();
        if (с.файлы) записать_данные(40, 0, два_сеанса);
        в_меню();
        нажать(меню::Отчет3);
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11});
        ASSERT_NE(вывод(), nullptr);
        EXPECT_TRUE(вывод()->toPlainText().isEmpty());
        EXPECT_NE(открытое(окна::Отчет11)->findChild<QLabel*>("Label2"), nullptr);
        EXPECT_EQ(Модуль1().Номер_сеанса, 0);
        // Both files are opened for reading and writing, which creates a missing one.
        EXPECT_TRUE(тест::файл_есть("Money.dat"));
        EXPECT_TRUE(тест::файл_есть("Result.dat"));
        EXPECT_EQ(тест::байты_файла("Result.dat").size(), с.файлы ? 2u * 56u : 0u);
        нажать(отчет11::Возврат);
        формы::закончить_программу(0);
        тест::обработать_события();
        QFile::remove("Money.dat");
        QFile::remove("Result.dat");
    }
}

TEST_F(Окно_отчета, подписи_стоят_над_своими_столбцами) {
    записать_данные(62.71f, 2, два_сеанса);
    в_меню();
    нажать(меню::Отчет3);
    QWidget* о = окно(окна::Отчет11);
    ASSERT_NE(о, nullptr);
    QPlainTextEdit* в = вывод();
    ASSERT_NE(в, nullptr);
    const QFontInfo шрифт(в->font());
    EXPECT_TRUE(шрифт.fixedPitch()) << шрифт.family().toStdString();
    EXPECT_TRUE(шрифт.bold());

    // Where the first line's pieces stand: number, day, start, end, hours, rate,
    // money spent, money left.
    const int знаки[] = {0, 6, 21, 33, 45, 54, 65, 76};
    const char* имена[] = {"Label1", "Label8", "Label7", "Label6",
                           "Label5", "Label4", "Label3", "Label2"};
    int прежний_край = -1;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(имена[i]);
        auto* подпись = о->findChild<QLabel*>(имена[i]);
        ASSERT_NE(подпись, nullptr);
        QTextCursor курсор(в->document());
        курсор.setPosition(знаки[i]);
        const int x = в->viewport()->mapTo(о, в->cursorRect(курсор).topLeft()).x();
        EXPECT_NEAR(подпись->x(), x, 1);
        EXPECT_LT(подпись->y() + подпись->height(), в->y() + 1);
        EXPECT_GT(подпись->x(), прежний_край);
        прежний_край = подпись->x() + подпись->width() - 1;
        // The caption is readable whole: every word fits its column, all lines fit.
        const QFontMetrics мера(подпись->font());
        for (const QString& слово : подпись->text().split(QLatin1Char(' '))) {
            EXPECT_LE(мера.horizontalAdvance(слово), подпись->width()) << слово.toStdString();
        }
        const QRect нужно = мера.boundingRect(QRect(0, 0, подпись->width(), 1000),
                                              Qt::TextWordWrap, подпись->text());
        EXPECT_LE(нужно.height(), подпись->height());
    }
    // The whole usual line fits the box without scrolling sideways.
    QTextCursor конец(в->document());
    конец.setPosition(81);
    EXPECT_LT(в->cursorRect(конец).right(), в->viewport()->width());
}

TEST_F(Окно_отчета, нечитаемый_журнал_заканчивает_программу_с_сообщением) {
    записать_данные(62.71f, 2, {});
    ASSERT_TRUE(QFile::remove("Result.dat"));
    // A folder in place of the log cannot be opened for reading and writing.
    ASSERT_TRUE(QDir().mkdir("Result.dat"));
    в_меню();
    нажать(меню::Отчет3);
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_TRUE(сообщения[0].contains("75")) << сообщения[0].toStdString();
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
}

}  // namespace
