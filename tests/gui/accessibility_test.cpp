// What a screen reader hears, asked through Qt's accessibility interface as a
// reader asks it: what each window is, a name for every control that takes the
// focus, Tab over only the controls that do something, the interval table's
// name, columns and rows, the day box, every box's value whole, where the menu
// puts the focus, and the tariff boxes' names.

#include <QAbstractItemView>
#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <functional>

#include "app/module1.h"
#include "common/days.h"
#include "roads_support.h"
#include "session_support.h"
#include "support.h"
#include "tariffs/table.h"
#include "windows/card.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/undo_question.h"
#include "windows/windows.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Ввод_кредита = окна::Ввод_кредита;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;
namespace Тарифы = окна::Тарифы;

namespace {

using тест::GUI;

class Диктор : public тест::Дороги {
  protected:
    // The window on its own, as it opens from its design.
    QWidget* открыть(const QString& имя) {
        QWidget* w = формы::показать(имя);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        тест::обработать_события();
        return w;
    }
    void закрыть(const QString& имя) {
        формы::выгрузить(имя);
        тест::обработать_события();
        формы::сбросить_окончание();
    }
    // The window as the user reaches it, made active for the keyboard.
    QWidget* активное(const QString& имя) {
        QWidget* w = открытое(имя);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
};

QAccessibleInterface* интерфейс(QObject* объект) {
    return QAccessible::queryAccessibleInterface(объект);
}

// Every interface of the tree under `корень`, itself first.
void обойти(QAccessibleInterface* корень, const std::function<void(QAccessibleInterface*)>& что) {
    что(корень);
    for (int i = 0; i < корень->childCount(); ++i) {
        if (QAccessibleInterface* ребёнок = корень->child(i)) обойти(ребёнок, что);
    }
}

// The window's own control a focused inner part (a list's text field) belongs to.
QString владелец(QWidget* w) {
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

TEST_F(Диктор, окна_названы_ролью_а_каждый_элемент_с_фокусом_именем_для_слуха) {
    // Every window of the program, as its row in the list of windows says it is.
    for (const окна::Окно_программы& с : окна::все()) {
        SCOPED_TRACE(с.имя.toStdString());
        QWidget* окно = открыть(с.имя);
        QAccessibleInterface* корень = интерфейс(окно);
        ASSERT_NE(корень, nullptr);
        EXPECT_EQ(корень->role(),
                  с.роль == формы::Роль_окна::Диалог ? QAccessible::Dialog : QAccessible::Window);

        QSet<QString> имена_объектов = {окно->objectName()};
        for (const QObject* о : окно->findChildren<QObject*>()) {
            if (!о->objectName().isEmpty()) имена_объектов.insert(о->objectName());
        }
        QSet<QWidget*> услышанные;
        обойти(корень, [&](QAccessibleInterface* и) {
            auto* w = qobject_cast<QWidget*>(и->object());
            if (!w || !и->state().focusable) return;
            услышанные.insert(w);
            const QString имя = и->text(QAccessible::Name);
            SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
            EXPECT_FALSE(имя.isEmpty());
            // A control's name may be an object name only as the caption it shows ("Выход").
            auto* кнопка = qobject_cast<QAbstractButton*>(w);
            if (!кнопка || !кнопка->text().simplified().endsWith(имя)) {
                EXPECT_FALSE(имена_объектов.contains(имя)) << имя.toStdString();
            }
            EXPECT_TRUE(имя.isEmpty() || имя.front().isLetterOrNumber()) << имя.toStdString();
        });
        // The tree reaches every control of the window that takes the focus.
        for (QWidget* w : окно->findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
                !w->objectName().startsWith(QLatin1String("qt_"))) {
                EXPECT_TRUE(услышанные.contains(w)) << w->objectName().toStdString();
            }
        }
        if (с.имя == окна::Отчет11::имя) {
            // The report box, whatever kind of widget shows the report.
            auto* вывод = окно->findChild<QWidget*>(Отчет11::ВыводОтчета.имя());
            ASSERT_NE(вывод, nullptr);
            EXPECT_TRUE(услышанные.contains(вывод));
            // The band's buttons are named by their captions and say what they do.
            for (const QString& имя : {Отчет11::ОтменаСеанса.имя(), Отчет11::Сохранить.имя()}) {
                auto* кнопка = окно->findChild<QPushButton*>(имя);
                ASSERT_NE(кнопка, nullptr);
                QAccessibleInterface* и = интерфейс(кнопка);
                EXPECT_EQ(и->text(QAccessible::Name), кнопка->text());
                EXPECT_FALSE(и->text(QAccessible::Description).isEmpty());
            }
        }
        закрыть(с.имя);
    }
}

TEST_F(Диктор, tab_обходит_окна_ввода_и_итога_мимо_подписей) {
    struct Случай {
        QString окно;
        QStringList круг;  // once round from where the window opens
    };
    const Случай случаи[] = {
        {окна::Ввод_данных::имя,
         {Ввод_данных::День_недели, Ввод_данных::час_нач, Ввод_данных::мин_нач,
          Ввод_данных::час_кон, Ввод_данных::мин_кон, Ввод_данных::OK, Ввод_данных::Фигу_вам,
          Ввод_данных::CommandButton1}},
        {окна::Итог::имя,
         {Итог::Выход, Итог::Осталось_денег, Итог::ИнтВремя1, Итог::CommandButton2,
          Итог::CommandButton3, Итог::Часы, Итог::Тариф, Итог::Рубли}},
    };
    в_меню();
    нажать(Меню::Старт);
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.окно.toStdString());
        активное(с.окно);
        QStringList пройдено = {владелец(QApplication::focusWidget())};
        for (qsizetype i = 0; i < с.круг.size(); ++i) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            пройдено << владелец(QApplication::focusWidget());
        }
        EXPECT_EQ(пройдено, с.круг + QStringList{с.круг.first()});
        if (с.окно == окна::Ввод_данных::имя) нажать(Ввод_данных::OK);
    }
}

TEST_F(Диктор, таблица_интервалов_названа_и_её_столбцы_тоже) {
    в_меню();
    нажать(Меню::Старт);
    нажать(Ввод_данных::OK);
    const QString название = QStringLiteral("Время работы по интервалам времени");
    QAccessibleInterface* список = интерфейс(Итог::ИнтВремя1());
    ASSERT_NE(список, nullptr);
    EXPECT_EQ(список->text(QAccessible::Name), название);
    // The table is the list's drop-down.
    QAccessibleInterface* таблица = интерфейс(Итог::ИнтВремя1()->view());
    ASSERT_NE(таблица, nullptr);
    EXPECT_GE(список->indexOfChild(таблица), 0);
    EXPECT_EQ(таблица->role(), QAccessible::Table);
    EXPECT_EQ(таблица->text(QAccessible::Name), название);
    QAccessibleTableInterface* столбцы = таблица->tableInterface();
    ASSERT_NE(столбцы, nullptr);
    ASSERT_EQ(столбцы->columnCount(), 5);
    QStringList названия;
    for (int i = 0; i < столбцы->columnCount(); ++i) названия << столбцы->columnDescription(i);
    EXPECT_EQ(названия, (QStringList{"Номер", "Начало", "Конец", "Время", "Тариф"}));
}

TEST_F(Диктор, поле_дня_названо_днём_недели_а_его_значение_день) {
    в_меню();
    нажать(Меню::Старт);
    QComboBox* день = Ввод_данных::День_недели();
    QAccessibleInterface* и = интерфейс(день);
    ASSERT_NE(и, nullptr);
    EXPECT_EQ(и->role(), QAccessible::ComboBox);
    QAccessibleInterface* поле = интерфейс(день->lineEdit());
    ASSERT_NE(поле, nullptr);
    EXPECT_GE(и->indexOfChild(поле), 0);
    for (const char* текст : {"Понедельник", "Среда", "четверг"}) {
        SCOPED_TRACE(текст);
        ввести(Ввод_данных::День_недели, QString::fromUtf8(текст));
        EXPECT_EQ(и->text(QAccessible::Name), "День недели");
        EXPECT_EQ(и->text(QAccessible::Value), QString::fromUtf8(текст));
        EXPECT_EQ(поле->text(QAccessible::Name), "День недели");
        EXPECT_EQ(поле->text(QAccessible::Value), QString::fromUtf8(текст));
    }
}

// The runs of text attributes, walked as a reader walks them, from the start:
// each must hold the offset asked for, and together they cover the text.
QString прочитать_по_кускам(QAccessibleTextInterface* текст) {
    QString прочитано;
    int где = 0;
    while (где < текст->characterCount()) {
        int начало = -1, конец = -1;
        текст->attributes(где, &начало, &конец);
        EXPECT_LE(начало, где);
        EXPECT_GT(конец, где) << "пустой кусок на " << где;
        if (конец <= где) break;
        прочитано += текст->text(где, конец);
        где = конец;
    }
    return прочитано;
}

TEST_F(Диктор, поле_читается_целиком_каким_бы_ни_было_его_значение) {
    struct Поле {
        const формы::Элемент_окна<QLineEdit>& поле;
        const QString& окно;
    };
    const Поле поля[] = {{Ввод_кредита::Кредит2, окна::Ввод_кредита::имя},
                         {Ввод_данных::час_нач, окна::Ввод_данных::имя}};
    const char* значения[] = {"7", "17", "00", "500,50", "440,5", ""};
    в_меню();
    for (const Поле& п : поля) {
        SCOPED_TRACE(п.поле.имя().toStdString());
        формы::выгрузить(окна::Меню::имя);
        if (п.окно == окна::Ввод_кредита::имя) {
            Показ_ввода_кредита();
        } else {
            Показ_ввода_данных();
        }
        активное(п.окно);
        QAccessibleInterface* и = интерфейс(п.поле());
        ASSERT_NE(и, nullptr);
        QAccessibleTextInterface* текст = и->textInterface();
        ASSERT_NE(текст, nullptr);
        for (const char* значение : значения) {
            SCOPED_TRACE(значение);
            ввести(п.поле, QString::fromUtf8(значение));
            EXPECT_EQ(прочитать_по_кускам(текст), QString::fromUtf8(значение));
            EXPECT_EQ(и->text(QAccessible::Value), QString::fromUtf8(значение));
            // The end of the text is where the last run ends, not a run of its own.
            int начало = -1, конец = -1;
            текст->attributes(текст->characterCount(), &начало, &конец);
            EXPECT_EQ(начало, конец);
        }
        формы::выгрузить(п.окно);
        Показ_меню();
    }
    // The day box's text field is a box like the others.
    формы::выгрузить(окна::Меню::имя);
    Показ_ввода_данных();
    ввести(Ввод_данных::День_недели, QStringLiteral("Среда"));
    QAccessibleInterface* день = интерфейс(Ввод_данных::День_недели()->lineEdit());
    ASSERT_NE(день, nullptr);
    ASSERT_NE(день->textInterface(), nullptr);
    EXPECT_EQ(прочитать_по_кускам(день->textInterface()), "Среда");
}

TEST_F(Диктор, окно_карты_не_читает_своё_поле_пока_не_открылось) {
    тест::записать_файл("Money.dat", тест::байты_денег(500.5f, 3));
    в_меню();
    нажать(Меню::Кредит);
    // The balance and its selection reach the box before the window opens; a
    // reader hears them only with the window.
    QWidget* окно = открытое(окна::Ввод_кредита::имя);
    окно->hide();
    QAccessibleInterface* поле = интерфейс(Ввод_кредита::Кредит2());
    ASSERT_NE(поле, nullptr);
    EXPECT_FALSE(поле->isValid());
    окно->show();
    EXPECT_TRUE(поле->isValid());
    EXPECT_EQ(поле->text(QAccessible::Value), "500,5");
}

// Coming back from the window of any command, the menu has its focus on that
// command: by the row of the window, where the menu closes for it.
TEST_F(Диктор, меню_открывается_на_вводе_времени_и_возвращает_к_выбранной_команде) {
    const auto в_фокусе = [this] {
        активное(окна::Меню::имя);
        return владелец(QApplication::focusWidget());
    };
    в_меню();
    EXPECT_EQ(в_фокусе(), Меню::Старт.имя());
    int закрывших_меню = 0;
    for (const окна::Окно_программы& о : окна::все()) {
        const окна::Кнопка* команда = тест::команда_меню(о);
        if (!команда) {
            EXPECT_FALSE(о.фокус_на_команде) << о.имя.toStdString()
                                             << ": фокус возвращается к команде меню, но ни одна "
                                                "команда меню окно не открывает";
            continue;
        }
        SCOPED_TRACE(о.имя.toStdString());
        нажать(*команда);
        if (!видимые().contains(окна::Меню::имя)) {
            ++закрывших_меню;
            EXPECT_TRUE(о.фокус_на_команде)
                << "меню закрылось для окна " << о.имя.toStdString()
                << ": в его строке (windows/windows.cpp) нужно .фокус_на_команде = true";
        }
        вернуться_в_меню();
        EXPECT_EQ(в_фокусе(), команда->имя());
        QAccessibleInterface* кнопка = интерфейс((*команда)());
        ASSERT_NE(кнопка, nullptr);
        EXPECT_TRUE(кнопка->state().focused);
    }
    EXPECT_GT(закрывших_меню, 0);
    // After the end of the run the menu has forgotten it, however it is opened;
    // a new run starts on the everyday command again, and Enter there opens the
    // entry window, never the clearing.
    нажать(Меню::Отчет3);
    новый_случай();
    Показ_меню();
    EXPECT_EQ(в_фокусе(), Меню::Старт.имя());
    новый_случай();
    в_меню();
    EXPECT_EQ(в_фокусе(), Меню::Старт.имя());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    тест::обработать_события();
    EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
}

TEST_F(Диктор, список_интервалов_говорит_свою_строку_словами_и_ячейки_с_заголовками) {
    тест::записать_тарифы(тест::понедельник());
    в_меню();
    нажать(Меню::Старт);
    нажать(Ввод_данных::OK);
    QComboBox* список = Итог::ИнтВремя1();
    QAccessibleInterface* и = интерфейс(список);
    ASSERT_NE(и, nullptr);
    // Closed, it stands on the first interval and shows nothing in its field.
    const QString первый = QStringLiteral("интервал 1: с 0 до 8 ч, время 0 ч, тариф 10 руб/ч");
    EXPECT_EQ(и->text(QAccessible::Value), первый);
    ASSERT_NE(и->textInterface(), nullptr);
    EXPECT_EQ(прочитать_по_кускам(и->textInterface()), первый);
    EXPECT_EQ(список->currentText(), "");

    QAccessibleInterface* таблица = интерфейс(список->view());
    ASSERT_NE(таблица, nullptr);
    QAccessibleTableInterface* строки = таблица->tableInterface();
    ASSERT_NE(строки, nullptr);
    struct Строка {
        int ряд;
        QString словами;
        QStringList ячейки;  // as heard
        QStringList видны;   // as shown
    };
    const Строка случаи[] = {
        {1,
         "интервал 2: с 8 до 18 ч, время 1 ч, тариф 20 руб/ч",
         {"Номер 2", "Начало 8 ч", "Конец 18 ч", "Время 1 ч", "Тариф 20 руб/ч"},
         {"2", "8", "18", "1", "20"}},
        {3,
         "интервал 4 не используется",
         {"Номер 4, не используется", "Начало 0 ч", "Конец 0 ч", "Время 0 ч", "Тариф 0 руб/ч"},
         {"4", "0", "0", "0", "0"}},
        {10, "пустая строка", {"", "", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const Строка& с : случаи) {
        SCOPED_TRACE(с.ряд);
        EXPECT_EQ(строки->rowDescription(с.ряд), с.словами);
        QStringList услышаны, видны;
        for (int столбец = 0; столбец < 5; ++столбец) {
            QAccessibleInterface* ячейка = строки->cellAt(с.ряд, столбец);
            ASSERT_NE(ячейка, nullptr);
            услышаны << ячейка->text(QAccessible::Name);
            видны << список->model()->index(с.ряд, столбец).data().toString();
        }
        // An empty cell is read by what it shows: nothing.
        if (с.словами == "пустая строка") {
            EXPECT_EQ(видны, с.видны);
        } else {
            EXPECT_EQ(услышаны, с.ячейки);
            EXPECT_EQ(видны, с.видны);
        }
        // The row looked at last in the drop-down is what the closed list says.
        список->view()->setCurrentIndex(список->model()->index(с.ряд, 0));
        EXPECT_EQ(и->text(QAccessible::Value), с.словами);
        EXPECT_EQ(список->currentText(), "");
    }
}

TEST_F(Диктор, каждое_поле_тарифов_названо_своим_днём_интервалом_и_столбцом) {
    в_меню();
    нажать(Меню::Тарифы1);
    const QStringList заголовки = {"Номер тарифа", "Начало работы", "Конец работы",
                                   "Тариф, руб/час"};
    QSet<QString> имена;
    for (int день = 1; день <= тарифы::дней; ++день) {
        const QString& название = дни::названия()[static_cast<std::size_t>(день - 1)];
        for (int ряд = 1; ряд <= тарифы::рядов; ++ряд) {
            for (тарифы::Столбец столбец :
                 {тарифы::Столбец::Нач, тарифы::Столбец::Кон, тарифы::Столбец::Тар}) {
                const QString поле = тарифы::имя_поля(день, столбец, ряд);
                SCOPED_TRACE(поле.toStdString());
                QAccessibleInterface* и = интерфейс(Тарифы::поля()[поле]);
                ASSERT_NE(и, nullptr);
                const QString имя = и->text(QAccessible::Name);
                EXPECT_TRUE(имя.startsWith(название + QStringLiteral(", тариф %1:").arg(ряд)))
                    << имя.toStdString();
                EXPECT_FALSE(заголовки.contains(имя, Qt::CaseInsensitive));
                // No label stands in for the box's own name.
                EXPECT_TRUE(и->relations(QAccessible::Label).isEmpty());
                имена.insert(имя);
            }
        }
    }
    EXPECT_EQ(имена.size(), тарифы::записей * 3);
}

TEST_F(Диктор, ctrl_page_down_и_ctrl_tab_листают_дни_из_любого_поля) {
    struct Случай {
        QKeyCombination клавиши;
        QString из, в;
    };
    const Случай случаи[] = {
        {Qt::CTRL | Qt::Key_PageDown, "ПонКон3", "ВтКон3"},
        {Qt::CTRL | Qt::Key_PageUp, "ВтТар10", "ПонТар10"},
        {Qt::CTRL | Qt::Key_Tab, "СрНач1", "ЧетНач1"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, "ЧетНач5", "СрНач5"},
        {Qt::CTRL | Qt::Key_PageDown, "ВосКон7", "ПонКон7"},
        {Qt::CTRL | Qt::Key_PageUp, "ПонНач2", "ВосНач2"},
    };
    в_меню();
    нажать(Меню::Тарифы1);
    активное(окна::Тарифы::имя);
    QTabWidget* вкладки = Тарифы::MultiPage1();
    for (const Случай& с : случаи) {
        SCOPED_TRACE((с.из + " -> " + с.в).toStdString());
        Тарифы::показать_поле(с.из);
        QLineEdit* было = Тарифы::поля()[с.из];
        ASSERT_EQ(QApplication::focusWidget(), было);
        QTest::keyClick(было, с.клавиши.key(), с.клавиши.keyboardModifiers());
        QLineEdit* стало = Тарифы::поля()[с.в];
        EXPECT_EQ(вкладки->currentWidget(), стало->parentWidget());
        EXPECT_EQ(QApplication::focusWidget(), стало);
        // Ready to be typed over, as Tab leaves a box.
        EXPECT_EQ(стало->selectedText(), стало->text());
    }
}

}  // namespace
