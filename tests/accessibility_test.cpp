// What a screen reader hears, asked through Qt's accessibility interface as a
// reader asks it: what each window is, a name for every control that takes the
// focus, Tab over only the controls that do something, the interval table's
// name and columns, and the day box.

#include <QAbstractItemView>
#include <QAccessible>
#include <QSet>
#include <functional>

#include "support.h"

namespace {

using тест::GUI;

class Диктор : public GUI {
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
    struct Случай {
        const QString& окно;
        QAccessible::Role роль;
    };
    const Случай случаи[] = {
        {окна::Титул, QAccessible::Window},           {окна::Меню, QAccessible::Window},
        {окна::Ввод_данных, QAccessible::Window},     {окна::Итог, QAccessible::Window},
        {окна::Тарифы, QAccessible::Window},          {окна::Ввод_кредита, QAccessible::Window},
        {окна::Вопрос_удаление, QAccessible::Dialog}, {окна::Отчет11, QAccessible::Window},
        {окна::Справка, QAccessible::Window},         {окна::Права, QAccessible::Dialog},
        {окна::Диаграммы, QAccessible::Window},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.окно.toStdString());
        QWidget* окно = открыть(с.окно);
        QAccessibleInterface* корень = интерфейс(окно);
        ASSERT_NE(корень, nullptr);
        EXPECT_EQ(корень->role(), с.роль);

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
        if (с.окно == окна::Отчет11) {
            // The report box, whatever kind of widget shows the report.
            auto* вывод = окно->findChild<QWidget*>(отчет11::ВыводОтчета.имя());
            ASSERT_NE(вывод, nullptr);
            EXPECT_TRUE(услышанные.contains(вывод));
        }
        закрыть(с.окно);
    }
}

TEST_F(Диктор, tab_обходит_окна_ввода_и_итога_мимо_подписей) {
    namespace в = ввод_данных;
    namespace и = итог;
    struct Случай {
        QString окно;
        QStringList круг;  // once round from where the window opens
    };
    const Случай случаи[] = {
        {окна::Ввод_данных,
         {в::День_недели, в::час_нач, в::мин_нач, в::час_кон, в::мин_кон, в::OK, в::Фигу_вам,
          в::CommandButton1}},
        {окна::Итог,
         {и::Выход, и::Осталось_денег, и::ИнтВремя1, и::CommandButton2, и::CommandButton3, и::Часы,
          и::Тариф, и::Рубли}},
    };
    в_меню();
    нажать(меню::Старт);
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
        if (с.окно == окна::Ввод_данных) нажать(в::OK);
    }
}

TEST_F(Диктор, таблица_интервалов_названа_и_её_столбцы_тоже) {
    в_меню();
    нажать(меню::Старт);
    нажать(ввод_данных::OK);
    const QString название = QStringLiteral("Время работы по интервалам времени");
    QAccessibleInterface* список = интерфейс(итог::ИнтВремя1());
    ASSERT_NE(список, nullptr);
    EXPECT_EQ(список->text(QAccessible::Name), название);
    // The table is the list's drop-down.
    QAccessibleInterface* таблица = интерфейс(итог::ИнтВремя1()->view());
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
    нажать(меню::Старт);
    QComboBox* день = ввод_данных::День_недели();
    QAccessibleInterface* и = интерфейс(день);
    ASSERT_NE(и, nullptr);
    EXPECT_EQ(и->role(), QAccessible::ComboBox);
    QAccessibleInterface* поле = интерфейс(день->lineEdit());
    ASSERT_NE(поле, nullptr);
    EXPECT_GE(и->indexOfChild(поле), 0);
    for (const char* текст : {"Понедельник", "Среда", "четверг"}) {
        SCOPED_TRACE(текст);
        ввести(ввод_данных::День_недели, QString::fromUtf8(текст));
        EXPECT_EQ(и->text(QAccessible::Name), "День недели");
        EXPECT_EQ(и->text(QAccessible::Value), QString::fromUtf8(текст));
        EXPECT_EQ(поле->text(QAccessible::Name), "День недели");
        EXPECT_EQ(поле->text(QAccessible::Value), QString::fromUtf8(текст));
    }
}

}  // namespace
