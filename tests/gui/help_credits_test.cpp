// The help and credits windows: they open over their caller and leave it as it was.

#include <QLabel>
#include <QPlainTextEdit>

#include "support.h"
#include "windows/credits.h"
#include "windows/entry.h"
#include "windows/help.h"
#include "windows/menu.h"
#include "windows/result.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;

namespace {

using тест::GUI;

// Builds a run of spaces, so the indents of the expected text can be read as numbers: _(4) opens a
// paragraph, _(58) pushes the heading towards the middle.
QString _(int пробелов) {
    return QString(пробелов, QLatin1Char(' '));
}

// The help text down to the authors' closing note, line by line.
const QStringList начало_справки = {
    _(58) + "Справка",
    "",
    _(4) +
        "Программа предназначена для учета расхода денег при работе в  Интернете, когда "
        "используется интернет-карта с определенной стоимостью при работе в разных тарифных "
        "временных интервалах или доступ в сеть происходит по беспарольному доступу.",
    "",
    _(4) + "Для  работы с программой необходимо:",
    "1) проверить и при необходимости скорректировать часовые тарифы;",
    "2) ввести количество денег на интернет-карте;",
    "3) ввести время работы в очередном сеансе.",
    "",
    _(4) + "Назначение основных разделов программы:",
    "1) Очистка базы данных - удаление статистики работы в интернете.",
    "2) Часовые тарифы - ввод и корректировка тарифов по дням недели.",
    "3) Стоимость карты - ввод стоимости тарифной интетнет-карты.",
    "4) Ввод времени работы - расчет расхода денег при очередном сеансе работы в интернете.",
    "5) Отчет - вывод накопленной информации о работе в интернет.",
    "6) Справка - информация о назначении и порядке работы с программой.",
    "7) Выход - завершение работы с программой.",
    " ",
    _(4) +
        "В данной версии программы нельзя вводить данные, когда работа начата в один день, а "
        "закончена в другой. В этом случае для правильного расчета вводится время работы в два "
        "или более приемов.",
    "",
    _(3) +
        "При использовании беспарольного доступа первоначальная стоимость карты вводится "
        "нулевой. Расход денег будет рассчитываться со знаком минус.",
    "",
};

// Fixture for both windows. Tests compare the help box with the source text, which uses CR LF, so
// the expected side goes through как_показан first; comparing the two raw would fail at the first
// line break.
class Справка : public GUI {
  protected:
    QString показанный_текст() const { return окна::Справка::TextBox1()->toPlainText(); }
    // The box shows CR LF as line breaks.
    static QString как_показан(QString т) { return т.replace("\r\n", "\n"); }
};

// Compares the source text itself, with no window open: a fixed opening matched exactly, then a
// closing note checked only for its shape, so its wording may change within 5 to 9 lines.
TEST_F(Справка, текст_справки_строка_в_строку_с_CR_LF) {
    const QString т = окна::Справка::текст_справки();
    // join puts CR LF between items only, so the last one is added by hand. As the list ends with
    // an empty item, начало ends in two CR LF: the end of the last paragraph and a blank line.
    const QString начало = начало_справки.join("\r\n") + "\r\n";
    // Fatal on failure, because the cut by начало.size() below makes sense only when the text
    // really begins with начало.
    ASSERT_TRUE(т.startsWith(начало));
    // The authors' closing note: a heading, a few lines and a sign-off, CR LF at the end.
    ASSERT_TRUE(т.endsWith("\r\n"));
    // The final CR LF, two characters, is cut before splitting; otherwise "a\r\nb\r\n" would give
    // a third, empty line and the check of the sign-off would fail.
    const QStringList примечание = т.sliced(начало.size()).chopped(2).split("\r\n");
    EXPECT_GE(примечание.size(), 5);
    EXPECT_LE(примечание.size(), 9);
    EXPECT_FALSE(примечание.first().trimmed().isEmpty());
    EXPECT_FALSE(примечание.last().trimmed().isEmpty());
    // No line break of another kind anywhere.
    EXPECT_EQ(т.count('\r'), т.count("\r\n"));
    // Each CR LF holds one LF, so equal counts mean no LF stands alone: "a\r\nb\n" has two LF but
    // one pair and fails.
    EXPECT_EQ(т.count('\n'), т.count("\r\n"));
}

TEST_F(Справка, из_меню_открывается_над_ним_с_начальным_текстом) {
    в_меню();
    нажать(Меню::Вызов_справки);
    EXPECT_EQ(видимые(), (QStringList{окна::Меню::имя, окна::Справка::имя}));
    EXPECT_EQ(открытое(окна::Справка::имя)->windowTitle(), "Справка");
    EXPECT_EQ(показанный_текст(), как_показан(окна::Справка::текст_справки()));
    // The check above relies on текст_справки() for its expected value; this one holds the start
    // of the box to a literal.
    EXPECT_TRUE(показанный_текст().startsWith(_(58) + "Справка\n"));
}

TEST_F(Справка, повторное_нажатие_не_открывает_второго_окна) {
    в_меню();
    нажать(Меню::Вызов_справки);
    QWidget* первое = окно(окна::Справка::имя);
    нажать(Меню::Вызов_справки);
    // The same pointer alone would not rule out a second window beside the first, hence the count
    // that follows.
    EXPECT_EQ(окно(окна::Справка::имя), первое);
    int справок = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // topLevelWidgets() also lists hidden windows, so only visible ones are counted.
        if (w->objectName() == "Справка" && w->isVisible()) ++справок;
    }
    EXPECT_EQ(справок, 1);
}

TEST_F(Справка, выход_закрывает_только_справку_а_правка_не_сохраняется) {
    в_меню();
    // A mark on this very menu object. A menu closed and built anew would lack the property, and
    // toBool() on the missing value gives false.
    открытое(окна::Меню::имя)->setProperty("прежнее", true);
    нажать(Меню::Вызов_справки);
    ввести(окна::Справка::TextBox1, "note 1");
    EXPECT_EQ(показанный_текст(), "note 1");

    нажать(окна::Справка::Выход_справка);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_TRUE(открытое(окна::Меню::имя)->property("прежнее").toBool());
    EXPECT_FALSE(закончена());
    EXPECT_TRUE(сообщения.isEmpty());

    нажать(Меню::Вызов_справки);
    // The edit to "note 1" must be gone: reopening shows the full source text again.
    EXPECT_EQ(показанный_текст(), как_показан(окна::Справка::текст_справки()));
}

TEST_F(Справка, закрытие_рамкой_оставляет_меню) {
    в_меню();
    нажать(Меню::Вызов_справки);
    открытое(окна::Справка::имя)->close();
    // Lets events left pending by the close run before the list of windows is read.
    тест::обработать_события();
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_FALSE(закончена());
}

TEST_F(Справка, права_без_кнопок_закрываются_только_рамкой) {
    в_меню();
    открытое(окна::Меню::имя)->setProperty("прежнее", true);
    формы::показать(окна::Права::имя);
    тест::обработать_события();
    EXPECT_EQ(видимые(), (QStringList{окна::Меню::имя, окна::Права::имя}));
    QWidget* права = окно(окна::Права::имя);
    EXPECT_EQ(права->windowTitle(), "Лицензия");
    // findChildren searches at all depths, and QAbstractButton covers check boxes and radio
    // buttons as well as push buttons.
    EXPECT_TRUE(права->findChildren<QAbstractButton*>().isEmpty());
    auto* л = окна::Права::L();
    ASSERT_NE(л, nullptr);
    EXPECT_EQ(л->text().split('\n').size(), 4);
    EXPECT_TRUE(л->text().contains("Автор"));
    EXPECT_TRUE(л->text().contains("Консультант"));
    // Shown again while open: still the one window.
    EXPECT_EQ(формы::показать(окна::Права::имя), права);

    права->close();
    тест::обработать_события();
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_TRUE(открытое(окна::Меню::имя)->property("прежнее").toBool());
    EXPECT_FALSE(закончена());
}

// Help and credits open in the middle of the window they were called from, where
// that window stands, and inside the screen when it stands near an edge.
TEST_F(Справка, справка_и_права_открываются_посередине_вызвавшего_окна) {
    struct Случай {
        const char* что;
        QString окно;                                    // the caller
        // Held by reference, so the button descriptors must outlive the table; those used here are
        // names of the window namespaces.
        const формы::Элемент_окна<QPushButton>& кнопка;  // its button
        QString открывается;
    };
    const Случай случаи[] = {
        {"справка из меню", окна::Меню::имя, Меню::Вызов_справки, окна::Справка::имя},
        {"справка из ввода", окна::Ввод_данных::имя, Ввод_данных::CommandButton1,
         окна::Справка::имя},
        {"права из ввода", окна::Ввод_данных::имя, Ввод_данных::Фигу_вам, окна::Права::имя},
        {"справка из итога", окна::Итог::имя, Итог::CommandButton3, окна::Справка::имя},
        {"права из итога", окна::Итог::имя, Итог::CommandButton2, окна::Права::имя},
    };
    for (const Случай& с : случаи) {
        for (const bool в_углу : {false, true}) {
            SCOPED_TRACE(testing::Message() << с.что << (в_углу ? ", в углу экрана" : ""));
            новый_случай();
            в_меню();
            // The entry window is reached from the menu by Старт, the result window by a further
            // OK, so an Итог case makes both presses.
            if (с.окно != окна::Меню::имя) нажать(Меню::Старт);
            if (с.окно == окна::Итог::имя) нажать(Ввод_данных::OK);
            ASSERT_EQ(видимые(), QStringList{с.окно});
            QWidget* вызвавшее = открытое(с.окно);
            const QRect экран = вызвавшее->screen()->availableGeometry();
            // Away from where a window would open by itself, or in the screen's corner.
            QRect место = вызвавшее->frameGeometry();
            if (в_углу) {
                место.moveTopLeft(экран.topLeft());
            } else {
                // The offset tells the caller's centre from the screen's: a window centred on the
                // screen would be off by 23 + 17 = 40, far beyond the 4 allowed below.
                место.moveCenter(экран.center() + QPoint(23, 17));
            }
            // For a top-level window move() places the frame's corner, which is why место was
            // taken from frameGeometry().
            вызвавшее->move(место.topLeft());
            тест::обработать_события();

            нажать(с.кнопка);
            QWidget* над = открытое(с.открывается);
            const QRect где = над->frameGeometry();
            EXPECT_TRUE(экран.contains(где)) << где.x() << "," << где.y();
            // In the corner, staying on the screen may push the window off the caller's centre, so
            // only containment is checked there.
            if (!в_углу) {
                const QPoint сдвиг = где.center() - вызвавшее->frameGeometry().center();
                // manhattanLength is |x| + |y|: a shift of (2, 2) passes, (3, 2) fails. The slack
                // leaves room for rounding of the centres.
                EXPECT_LE(сдвиг.manhattanLength(), 4) << сдвиг.x() << "," << сдвиг.y();
            }
            // Called again while open, it stays where it is.
            над->move(где.topLeft() + QPoint(5, 5));
            тест::обработать_события();
            нажать(с.кнопка);
            // A second press that centred the window again would undo the shift of 5 by 5 and fail
            // here.
            EXPECT_EQ(открытое(с.открывается)->pos(), где.topLeft() + QPoint(5, 5));
        }
    }
}

}  // namespace
