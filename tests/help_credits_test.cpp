// The help and credits windows: they open over their caller and leave it as it was.

#include <QLabel>
#include <QPlainTextEdit>

#include "support.h"
#include "windows/help.h"

namespace {

using тест::GUI;

// Checks the help text itself and then the two windows as a user meets them. The expected lines
// are joined and compared with the text the program supplies; the window tests begin at the menu,
// open a window over it and compare the list of visible windows before and after closing. A
// property set on the menu object shows that the same menu survived. The fixture reads the help
// box anew each time, so no test relies on a widget from an earlier opening.
QString _(int пробелов) { return QString(пробелов, QLatin1Char(' ')); }

// The help text down to the authors' closing note, line by line.
const QStringList начало_справки = {
    _(58) + "Справка",
    "",
    _(4) + "Программа предназначена для учета расхода денег при работе в  Интернете, когда "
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
    _(4) + "В данной версии программы нельзя вводить данные, когда работа начата в один день, а "
           "закончена в другой. В этом случае для правильного расчета вводится время работы в два "
           "или более приемов.",
    "",
    _(3) + "При использовании беспарольного доступа первоначальная стоимость карты вводится "
           "нулевой. Расход денег будет рассчитываться со знаком минус.",
    "",
};

class Справка : public GUI {
protected:
    // Null when no window or no box of that name is found, so callers have to check before use.
    QPlainTextEdit* поле() const {
        QWidget* о = окно("Справка");
        return о ? о->findChild<QPlainTextEdit*>("TextBox1") : nullptr;
    }
    // A missing box reads as an empty string, so a comparison with real text fails instead of
    // crashing.
    QString показанный_текст() const { return поле() ? поле()->toPlainText() : QString(); }
    // The box shows CR LF as line breaks.
    static QString как_показан(QString т) { return т.replace("\r\n", "\n"); }
};

TEST_F(Справка, текст_справки_строка_в_строку_с_CR_LF) {
    const QString т = окна::текст_справки();
    // The list ends with an empty string, so the joined text plus one more CR LF ends in a blank
    // line, and the closing note starts right after it.
    const QString начало = начало_справки.join("\r\n") + "\r\n";
    // Fatal on failure, because the slice below is valid only when the text is at least as long as
    // this beginning.
    ASSERT_TRUE(т.startsWith(начало));
    // The authors' closing note: a heading, a few lines and a sign-off, CR LF at the end.
    ASSERT_TRUE(т.endsWith("\r\n"));
    // The final CR LF is cut off first; otherwise the split would yield an empty last item and the
    // sign-off check would look at that.
    const QStringList примечание = т.sliced(начало.size()).chopped(2).split("\r\n");
    EXPECT_GE(примечание.size(), 5);
    EXPECT_LE(примечание.size(), 9);
    EXPECT_FALSE(примечание.first().trimmed().isEmpty());
    EXPECT_FALSE(примечание.last().trimmed().isEmpty());
    // No line break of another kind anywhere.
    EXPECT_EQ(т.count('\r'), т.count("\r\n"));
    // Equal counts mean that no CR or LF stands outside a pair: "a\r\nb\n" has two LF but one pair
    // and would fail.
    EXPECT_EQ(т.count('\n'), т.count("\r\n"));
}

TEST_F(Справка, из_меню_открывается_над_ним_с_начальным_текстом) {
    в_меню();
    нажать("Меню", "Вызов_справки");
    EXPECT_EQ(видимые(), (QStringList{"Меню", "Справка"}));
    EXPECT_EQ(окно("Справка")->windowTitle(), "Справка");
    EXPECT_EQ(показанный_текст(), как_показан(окна::текст_справки()));
    EXPECT_TRUE(показанный_текст().startsWith(_(58) + "Справка\n"));
}

TEST_F(Справка, повторное_нажатие_не_открывает_второго_окна) {
    в_меню();
    нажать("Меню", "Вызов_справки");
    QWidget* первое = окно("Справка");
    нажать("Меню", "Вызов_справки");
    EXPECT_EQ(окно("Справка"), первое);
    int справок = 0;
    // The same pointer alone would not rule out a second window of that name, so the visible ones
    // are counted too.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "Справка" && w->isVisible()) ++справок;
    }
    EXPECT_EQ(справок, 1);
}

TEST_F(Справка, выход_закрывает_только_справку_а_правка_не_сохраняется) {
    в_меню();
    // A menu created anew would lack this property, and it would read back as false.
    окно("Меню")->setProperty("прежнее", true);
    нажать("Меню", "Вызов_справки");
    ввести("Справка", "TextBox1", "note 1");
    // Proves the edit reached the box; without it the check after reopening would pass even if
    // nothing had been typed.
    EXPECT_EQ(показанный_текст(), "note 1");

    нажать("Справка", "Выход_справка");
    EXPECT_EQ(видимые(), QStringList{"Меню"});
    EXPECT_TRUE(окно("Меню")->property("прежнее").toBool());
    EXPECT_FALSE(закончена());
    EXPECT_TRUE(сообщения.isEmpty());

    нажать("Меню", "Вызов_справки");
    EXPECT_EQ(показанный_текст(), как_показан(окна::текст_справки()));
}

TEST_F(Справка, закрытие_рамкой_оставляет_меню) {
    в_меню();
    нажать("Меню", "Вызов_справки");
    окно("Справка")->close();
    тест::обработать_события();
    EXPECT_EQ(видимые(), QStringList{"Меню"});
    EXPECT_FALSE(закончена());
}

TEST_F(Справка, права_без_кнопок_закрываются_только_рамкой) {
    в_меню();
    окно("Меню")->setProperty("прежнее", true);
    формы::показать("Права");
    тест::обработать_события();
    EXPECT_EQ(видимые(), (QStringList{"Меню", "Права"}));
    QWidget* права = окно("Права");
    EXPECT_EQ(права->windowTitle(), "Лицензия");
    EXPECT_TRUE(права->findChildren<QAbstractButton*>().isEmpty());
    auto* л = права->findChild<QLabel*>("L");
    ASSERT_NE(л, nullptr);
    // Four parts mean exactly three line breaks; an empty line would count as well.
    EXPECT_EQ(л->text().split('\n').size(), 4);
    EXPECT_TRUE(л->text().contains("Автор"));
    EXPECT_TRUE(л->text().contains("Консультант"));
    // Shown again while open: still the one window.
    EXPECT_EQ(формы::показать("Права"), права);

    права->close();
    тест::обработать_события();
    EXPECT_EQ(видимые(), QStringList{"Меню"});
    EXPECT_TRUE(окно("Меню")->property("прежнее").toBool());
    EXPECT_FALSE(закончена());
}

}  // namespace
