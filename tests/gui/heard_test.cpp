// What a screen reader hears, asked through Qt's accessibility interface as a
// reader asks it and as Orca decides what to say: the charts' figures as the
// windows show them, every key in the intervals list answered, a question said
// once, no word of a selection nobody made, the save dialog in Russian with the
// extension added, the report's columns named, the credits window's text
// reached by Tab.

#include <QAbstractItemView>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "forms/accessible.h"
#include "forms/lines_view.h"
#include "session_support.h"
#include "store/codec.h"
#include "windows/charts.h"
#include "windows/clear_question.h"
#include "windows/credits.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/undo_question.h"

namespace Итог = окна::Итог;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::Байты;

QAccessibleInterface* интерфейс(QObject* объект) {
    return QAccessible::queryAccessibleInterface(объект);
}

void записать_деньги(float остаток, std::int16_t число) {
    тест::записать_файл("Money.dat", тест::байты_денег(остаток, число));
}

void записать_журнал(const std::vector<Тип_сеанс>& сеансы) {
    тест::записать_файл("Result.dat", тест::журнал_из(сеансы));
}

// The events the forms send screen readers of their own while the test runs.
class Слушатель {
  public:
    Слушатель() {
        формы::доступность::слушать([this](QAccessibleEvent* е) {
            if (е->type() != QAccessible::Focus) return;
            if (QAccessibleInterface* и = е->accessibleInterface())
                фокус << и->text(QAccessible::Name);
        });
    }
    ~Слушатель() { формы::доступность::слушать({}); }
    Слушатель(const Слушатель&) = delete;
    Слушатель& operator=(const Слушатель&) = delete;

    // The names of the objects that took the focus, in order.
    QStringList фокус;
};

// What Orca 43 says as a dialog opens: its name, then the labels in it that are
// tied to nothing (of three words at least), then its description.
QString сказано_при_открытии(QWidget* окно) {
    QAccessibleInterface* корень = интерфейс(окно);
    QStringList сказано = {корень->text(QAccessible::Name)};
    std::function<void(QAccessibleInterface*)> обойти = [&](QAccessibleInterface* и) {
        for (int i = 0; i < и->childCount(); ++i) {
            QAccessibleInterface* р = и->child(i);
            if (!р) continue;
            const QString имя = р->text(QAccessible::Name);
            if (р->role() == QAccessible::StaticText && !р->state().invisible &&
                р->relations(QAccessible::AllRelations).isEmpty() &&
                имя.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
                сказано << имя;
            }
            обойти(р);
        }
    };
    обойти(корень);
    сказано << корень->text(QAccessible::Description);
    return сказано.join(QLatin1Char(' '));
}

class Слышно : public тест::Сеанс {
  protected:
    QWidget* активное(const QString& имя) {
        QWidget* w = открытое(имя);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    void клавиша(QWidget* w, Qt::Key к, Qt::KeyboardModifiers м = Qt::NoModifier) {
        QTest::keyClick(w, к, м);
        тест::обработать_события();
    }
};

TEST_F(Слышно, диаграммы_говорят_остаток_и_часы_как_их_показывают_окна_в_обоих_форматах) {
    struct Случай {
        float остаток;
        const char* рус;
        const char* си;
        const char* часов_рус;  // at 0,07 roubles an hour, cut never rounded up
    };
    const Случай случаи[] = {
        {94.65f, "94,65", "94.65", "1352,14"},
        {397.4f, "397,4", "397.4", "5677,14"},
        {-12.3f, "-12,3", "-12.3", nullptr},
        {37.555f, "37,555", "37.555", "536,5"},
        {983.377f, "983,377", "983.377", "14048,24"},
        {120000, "120000", "120000", "1714285,71"},
        {1500000, "1500000", "1500000", "21428571,42"},
    };
    for (const bool русская : {true, false}) {
        for (const Случай& с : случаи) {
            SCOPED_TRACE(testing::Message() << с.рус << (русская ? " ru" : " C"));
            новый_случай();
            тест::Локаль локаль(русская ? QLocale(QLocale::Russian, QLocale::Russia)
                                        : QLocale::c());
            const QString остаток = QString::fromUtf8(русская ? с.рус : с.си);
            записать_деньги(с.остаток, 1);
            записать_журнал({{"Понедельник", 10, 0, 10, 1, 0.02, 24, 0.48f, с.остаток}});
            тест::записать_тарифы({{0, 24, 0.07f}});
            в_меню();
            нажать(окна::Меню::Отчет3);
            нажать(Отчет11::Диаграмма);
            QWidget* диаграммы = открытое(окна::Диаграммы::имя);
            auto* вид = диаграммы->findChild<QWidget*>(окна::Диаграммы::Остаток.имя());
            ASSERT_NE(вид, nullptr);
            const QString описание = интерфейс(вид)->text(QAccessible::Description);
            EXPECT_TRUE(описание.contains(
                QStringLiteral("Наибольший остаток %1 руб. после сеанса 1, наименьший %1 руб. "
                               "после сеанса 1")
                    .arg(остаток)))
                << описание.toStdString();
            EXPECT_TRUE(описание.contains(QStringLiteral("Остаток сейчас %1 руб.").arg(остаток)));
            if (с.остаток > 0) {
                EXPECT_TRUE(описание.contains(QStringLiteral("(по последнему сеансу)")))
                    << описание.toStdString();
            }
            auto* часов = диаграммы->findChild<QLabel*>(окна::Диаграммы::Строка_часов.имя());
            ASSERT_NE(часов, nullptr);
            if (с.часов_рус) {
                QString ч = QString::fromUtf8(с.часов_рус);
                if (!русская) ч.replace(QLatin1Char(','), QLatin1Char('.'));
                EXPECT_EQ(часов->text(), QStringLiteral("На остаток %1 руб.: %2 ч по самому "
                                                        "дешёвому тарифу, %2 ч по самому дорогому")
                                             .arg(остаток, ч));
            } else {
                EXPECT_EQ(часов->text(), "На остаток часов нет: карта израсходована");
            }
        }
    }
}

TEST_F(Слышно, закрытый_список_интервалов_говорит_строку_после_каждой_клавиши) {
    тест::записать_тарифы(тест::понедельник());
    учесть({});
    QWidget* итог = активное(Итог::имя);
    QComboBox* список = Итог::ИнтВремя1.в(итог);
    список->setFocus();
    тест::обработать_события();
    ASSERT_TRUE(список->hasFocus());
    QAccessibleInterface* и = интерфейс(список);
    const auto строка = [список](int ряд) {
        return список->model()->headerData(ряд, Qt::Vertical, Qt::DisplayRole).toString();
    };
    ASSERT_EQ(строка(1), "интервал 2: с 8 до 18 ч, время 1 ч, тариф 20 руб/ч");

    Слушатель слушатель;
    struct Шаг {
        Qt::Key клавиша;
        int ряд;  // where the list stands after it
    };
    // The list is heard on its first row before one is picked: Down goes on.
    const Шаг шаги[] = {{Qt::Key_Down, 1},
                        {Qt::Key_Down, 2},
                        {Qt::Key_End, 10},
                        {Qt::Key_Up, 9},
                        {Qt::Key_Home, 0}};
    for (const Шаг& ш : шаги) {
        SCOPED_TRACE(QKeySequence(ш.клавиша).toString().toStdString());
        слушатель.фокус.clear();
        клавиша(список, ш.клавиша);
        EXPECT_EQ(список->currentIndex(), ш.ряд);
        EXPECT_EQ(и->text(QAccessible::Value), строка(ш.ряд));
        // The row reached takes the focus for the reader, which says its name.
        EXPECT_EQ(слушатель.фокус, QStringList{строка(ш.ряд)});
        // It is the list's own child, so that Tab away and back is as before.
        QAccessibleInterface* ряд = и->child(и->indexOfChild(и->child(1 + ш.ряд)));
        ASSERT_NE(ряд, nullptr);
        EXPECT_EQ(ряд->text(QAccessible::Name), строка(ш.ряд));
        EXPECT_TRUE(ряд->state().focused);
        EXPECT_EQ(ряд->parent()->object(), список);
    }

    // The table opened, moved in and closed by Escape or Enter: the list stands
    // on the row the user stopped on, and says it as the focus comes back.
    for (const Qt::Key закрыть : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(QKeySequence(закрыть).toString().toStdString());
        клавиша(список, Qt::Key_Home);
        клавиша(список, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* таблица = список->view();
        ASSERT_TRUE(таблица->isVisible());
        клавиша(таблица, Qt::Key_Down);
        клавиша(таблица, Qt::Key_Down);
        клавиша(таблица, закрыть);
        EXPECT_FALSE(таблица->isVisible());
        EXPECT_EQ(список->currentIndex(), 2);
        EXPECT_EQ(и->text(QAccessible::Value), строка(2));
    }
}

TEST_F(Слышно, вопрос_и_права_сказаны_при_открытии_один_раз) {
    // The undo question over a log of one session.
    записать_деньги(73.75f, 1);
    записать_журнал({{"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f}});
    в_меню();
    нажать(окна::Меню::Отчет3);
    нажать(Отчет11::ОтменаСеанса);
    QWidget* отмена = открытое(окна::Вопрос_отмена::имя);
    const QString вопрос = окна::Вопрос_отмена::Вопрос.в(отмена)->text();
    ASSERT_TRUE(вопрос.startsWith("Отменить последний сеанс, номер 1?"));
    EXPECT_EQ(сказано_при_открытии(отмена).count(вопрос), 1)
        << сказано_при_открытии(отмена).toStdString();
    нажать(окна::Вопрос_отмена::Нет);
    нажать(Отчет11::Возврат);

    // The clearing question.
    нажать(окна::Меню::Удаление1);
    QWidget* удаление = открытое(окна::Вопрос_удаление::имя);
    const QString очистить = окна::Вопрос_удаление::Вопрос.в(удаление)->text();
    EXPECT_EQ(сказано_при_открытии(удаление).count(очистить), 1)
        << сказано_при_открытии(удаление).toStdString();
    нажать(окна::Вопрос_удаление::нет2);

    // The credits: the text once, and how to close the window.
    формы::показать(окна::Права::имя);
    QWidget* права = активное(окна::Права::имя);
    const QString текст = окна::Права::L.в(права)->text();
    const QString сказано = сказано_при_открытии(права);
    EXPECT_EQ(сказано.count(текст), 1) << сказано.toStdString();
    EXPECT_TRUE(сказано.endsWith("Escape закрывает окно.")) << сказано.toStdString();
}

TEST_F(Слышно, tab_в_окне_прав_доходит_до_текста_и_обратно_к_окну) {
    в_меню();
    формы::показать(окна::Права::имя);
    QWidget* права = активное(окна::Права::имя);
    QLabel* текст = окна::Права::L.в(права);
    // The window opens on itself, said with its text; Tab brings the text, which
    // a reader reads as the focus comes to it, and Tab again the window.
    EXPECT_FALSE(текст->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), права);
    for (const Qt::Key к : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(QKeySequence(к).toString().toStdString());
        клавиша(права, к);
        EXPECT_TRUE(текст->hasFocus());
        QAccessibleInterface* и = интерфейс(текст);
        EXPECT_TRUE(и->state().focused);
        EXPECT_EQ(и->text(QAccessible::Name), текст->text().simplified());
        клавиша(текст, к);
        EXPECT_FALSE(текст->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), права);
    }
    клавиша(права, Qt::Key_Escape);
    EXPECT_EQ(окно(окна::Права::имя), nullptr);
}

TEST_F(Слышно, выделение_которое_снимает_сам_qt_не_становится_словами) {
    к_вводу();
    QWidget* ввод = активное(окна::Ввод_данных::имя);
    QComboBox* день = окна::Ввод_данных::День_недели.в(ввод);
    QLineEdit* час = поле_ввода(окна::Ввод_данных::час_нач);
    ASSERT_NE(час, nullptr);
    // Tab into the start hour selects its text, as the reader says ("17 выделен").
    день->setFocus();
    клавиша(день, Qt::Key_Tab);
    ASSERT_TRUE(час->hasFocus());
    QAccessibleTextInterface* текст = интерфейс(час)->textInterface();
    ASSERT_EQ(текст->selectionCount(), 1);
    // Shift+Tab back: Qt drops the selection silently, and the box goes on
    // showing a reader the selection it heard of, so that a reader comparing
    // the two later has nothing to announce.
    клавиша(час, Qt::Key_Backtab);
    ASSERT_TRUE(день->hasFocus());
    EXPECT_FALSE(час->hasSelectedText());
    int начало = -1, конец = -1;
    ASSERT_EQ(текст->selectionCount(), 1);
    текст->selection(0, &начало, &конец);
    EXPECT_EQ(начало, 0);
    EXPECT_EQ(конец, час->text().size());
    // The day box's first Down gives the next day; the hour box still tells
    // the selection a reader heard of, so nothing is said of it.
    клавиша(день, Qt::Key_Down);
    EXPECT_EQ(день->currentText(), "Вторник");
    ASSERT_EQ(текст->selectionCount(), 1);
    // Coming back, the box tells its own selection again.
    клавиша(день, Qt::Key_Tab);
    ASSERT_TRUE(час->hasFocus());
    EXPECT_TRUE(час->hasSelectedText());
    ASSERT_EQ(текст->selectionCount(), 1);
}

TEST_F(Слышно, отчет_называет_свои_столбцы_по_порядку_когда_в_него_входят) {
    в_меню();
    нажать(окна::Меню::Отчет3);
    формы::Просмотр_строк* вывод = Отчет11::ВыводОтчета();
    QAccessibleInterface* и = интерфейс(вывод);
    EXPECT_EQ(и->text(QAccessible::Name), "Отчет по сеансам");
    EXPECT_EQ(и->text(QAccessible::Description),
              "Столбцы: Номер сеанса; День недели; Начало сеанса; Окончание сеанса; Время "
              "сеанса; Часовой тариф, руб/час; Израсходованные деньги за сеанс, руб; Остаток "
              "денег, руб");
    // The captions over the report are what it names.
    for (const формы::Элемент_окна<QLabel>* подпись :
         {&Отчет11::Label1, &Отчет11::Label8, &Отчет11::Label2}) {
        EXPECT_TRUE(
            и->text(QAccessible::Description).contains(подпись->в(окно(Отчет11::имя))->text()));
    }
}

TEST(Сохранение_отчета, к_имени_без_расширения_добавляется_csv) {
    struct Случай {
        const char* путь;
        const char* итог;
    };
    const Случай случаи[] = {
        {"/дом/мой-отчет", "/дом/мой-отчет.csv"},
        {"/дом/мой.", "/дом/мой.csv"},
        {"/дом/отчет.csv", "/дом/отчет.csv"},
        {"/дом/отчет.txt", "/дом/отчет.txt"},
        {"/дом/Money.dat", "/дом/Money.dat"},
        {"/дом.d/отчет", "/дом.d/отчет.csv"},
        {"отчет", "отчет.csv"},
        {"", ""},
    };
    for (const Случай& с : случаи) {
        EXPECT_EQ(формы::с_расширением(QString::fromUtf8(с.путь), QStringLiteral("csv")),
                  QString::fromUtf8(с.итог))
            << с.путь;
    }
}

class Окно_сохранения : public тест::GUI {
  protected:
    void TearDown() override {
        формы::перевести_диалоги_qt(QLocale::c());
        формы::установить_выбор_файла({});
        GUI::TearDown();
    }
};

TEST_F(Окно_сохранения, имя_без_расширения_сохраняется_как_csv) {
    записать_деньги(73.75f, 1);
    записать_журнал({{"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f}});
    const QString набрано = QDir::current().absoluteFilePath(QStringLiteral("мой-отчет"));
    формы::установить_выбор_файла([&](const QString&, const QString&) { return набрано; });
    в_меню();
    нажать(окна::Меню::Отчет3);
    нажать(Отчет11::Сохранить);
    EXPECT_TRUE(QFile::exists(QStringLiteral("мой-отчет.csv")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("мой-отчет")));
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + набрано + ".csv»."});
}

TEST_F(Окно_сохранения, по_русски_с_папкой_для_слуха_и_вопросом_перед_заменой) {
    формы::перевести_диалоги_qt(QLocale(QLocale::Russian, QLocale::Russia));
    в_меню();
    нажать(окна::Меню::Отчет3);
    QWidget* отчет = открытое(Отчет11::имя);
    const QString папка = QDir::currentPath();
    тест::записать_файл("отчет.csv", Байты(10, 'x'));
    std::unique_ptr<QFileDialog> диалог(формы::диалог_записи(
        отчет, QStringLiteral("Сохранить отчет"), папка + QStringLiteral("/отчет.csv"),
        QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)")));
    диалог->open();
    тест::обработать_события();
    // Qt's own dialog, not the desktop's, under the caption the program gives it.
    EXPECT_TRUE(диалог->isVisible());
    EXPECT_EQ(диалог->windowTitle(), "Сохранить отчет");
    // Captions as shown, their shortcut marks left out.
    const auto без_знака = [](QString т) { return т.remove(QLatin1Char('&')); };
    QStringList надписи;
    for (const QLabel* н : диалог->findChildren<QLabel*>()) надписи << без_знака(н->text());
    EXPECT_TRUE(надписи.contains("Имя файла:")) << надписи.join(" | ").toStdString();
    QStringList кнопки;
    for (const QPushButton* к : диалог->findChildren<QPushButton*>())
        кнопки << без_знака(к->text());
    EXPECT_TRUE(кнопки.contains("Сохранить")) << кнопки.join(" | ").toStdString();
    EXPECT_TRUE(кнопки.contains("Отмена")) << кнопки.join(" | ").toStdString();
    EXPECT_EQ(интерфейс(диалог.get())->text(QAccessible::Description),
              "Папка " + QDir::toNativeSeparators(папка));
    EXPECT_EQ(диалог->defaultSuffix(), "csv");

    // The file exists: Qt asks, in Russian, before it is replaced; "Нет" keeps it.
    QString спрошено;
    QStringList ответы;
    QTimer таймер;
    таймер.setInterval(10);
    QObject::connect(&таймер, &QTimer::timeout, [&] {
        auto* в = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!в || !в->isVisible()) return;
        спрошено = в->text();
        for (QAbstractButton* к : в->buttons()) ответы << без_знака(к->text());
        в->button(QMessageBox::No)->click();
    });
    таймер.start();
    QMetaObject::invokeMethod(диалог.get(), &QDialog::accept, Qt::QueuedConnection);
    for (int i = 0; i < 200 && спрошено.isEmpty(); ++i) QTest::qWait(10);
    таймер.stop();
    EXPECT_TRUE(спрошено.contains("отчет.csv уже существует")) << спрошено.toStdString();
    EXPECT_TRUE(ответы.contains("Нет")) << ответы.join(" | ").toStdString();
    EXPECT_EQ(тест::байты_файла("отчет.csv"), Байты(10, 'x'));
    диалог->reject();

    // The program's own message box keeps its "OK" over Qt's word.
    формы::установить_ответчик({});
    QString кнопка;
    QTimer::singleShot(50, [&] {
        auto* в = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!в) return;
        кнопка = в->button(QMessageBox::Ok)->text();
        в->button(QMessageBox::Ok)->click();
    });
    формы::сообщить(QStringLiteral("Проверка"));
    формы::установить_ответчик([this](const QString& т) { записать_сообщение(т); });
    EXPECT_EQ(кнопка, "OK");
}

}  // namespace

// The messages the report's status line gives a reader, one a word key: the
// caption it tells, or nothing.
class Подписи_слов {
  public:
    Подписи_слов() {
        формы::доступность::слушать([this](QAccessibleEvent* е) {
            if (е->type() != QAccessible::ObjectShow) return;
            QAccessibleInterface* и = е->accessibleInterface();
            ASSERT_NE(и, nullptr);
            // A notification of a status line never shown, inside the report box,
            // whose text is a label in it.
            EXPECT_EQ(и->role(), QAccessible::Notification);
            EXPECT_TRUE(и->text(QAccessible::Name).isEmpty());
            ASSERT_NE(и->parent(), nullptr);
            EXPECT_EQ(и->parent()->role(), QAccessible::StatusBar);
            EXPECT_TRUE(и->parent()->state().invisible);
            EXPECT_EQ(и->parent()->parent()->object(), Отчет11::ВыводОтчета());
            ASSERT_EQ(и->childCount(), 1);
            EXPECT_EQ(и->child(0)->role(), QAccessible::StaticText);
            сказано << и->child(0)->text(QAccessible::Name);
        });
    }
    ~Подписи_слов() { формы::доступность::слушать({}); }
    Подписи_слов(const Подписи_слов&) = delete;
    Подписи_слов& operator=(const Подписи_слов&) = delete;

    // What the last key told, "" for nothing.
    QString после(const std::function<void()>& клавиша) {
        сказано.clear();
        клавиша();
        EXPECT_LE(сказано.size(), 1);
        return сказано.value(0);
    }

    QStringList сказано;
};

TEST_F(Слышно, слово_отчета_говорит_подпись_своего_столбца) {
    // Numbers below 1 and an empty day move the words after them.
    записать_деньги(-12.3f, 3);
    записать_журнал({{"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f},
                     {"", 0, 0, 0, 0, 0, 0, 0, -12.3f},
                     {"Среда", 0.5f, 0.25f, 21, 0, 20.75, 0.5, 10.38f, 7}});
    в_меню();
    нажать(окна::Меню::Отчет3);
    формы::Просмотр_строк* вывод = Отчет11::ВыводОтчета();
    вывод->setFocus();
    ASSERT_EQ(вывод->строка(1).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 11);
    QAccessibleTextInterface* текст = интерфейс(вывод)->textInterface();
    const QString весь_текст = текст->text(0, текст->characterCount());

    const QString н = "Номер сеанса", д = "День недели", нач = "Начало сеанса",
                  кон = "Окончание сеанса", вр = "Время сеанса", т = "Часовой тариф, руб/час",
                  р = "Израсходованные деньги за сеанс, руб", о = "Остаток денег, руб";
    struct Случай {
        int строка;
        QStringList вправо;  // word by word from the line's start: the caption told
    };
    const Случай случаи[] = {
        {0, {н, д, нач, "", "", кон, "", "", вр, т, р, о}},
        {1, {н, нач, "", "", кон, "", "", вр, т, р, о}},
        {2, {н, д, нач, "", "", кон, "", "", вр, т, р, о}},
    };
    Подписи_слов подписи;
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.строка);
        вывод->поставить_курсор({с.строка, 0});
        for (int i = 0; i < с.вправо.size(); ++i) {
            SCOPED_TRACE(i);
            const qsizetype было = вывод->курсор().знак;
            EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Right, Qt::ControlModifier); }),
                      с.вправо[i]);
            // The word itself is read as the screen shows it, from where it starts.
            const int где = static_cast<int>(вывод->смещение({с.строка, было}));
            int начало = 0, конец = 0;
            const QString слово =
                текст->textAtOffset(где, QAccessible::WordBoundary, &начало, &конец);
            EXPECT_EQ(начало, где);
            EXPECT_EQ(слово, весь_текст.mid(начало, конец - начало));
        }
        EXPECT_EQ(вывод->курсор().знак, вывод->строка(с.строка).size());
    }
    // Back from the next line's start: the line end tells nothing, the last
    // word its caption again, the one before its own.
    вывод->поставить_курсор({1, 0});
    EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Left, Qt::ControlModifier); }), "");
    EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Left, Qt::ControlModifier); }), о);
    EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Left, Qt::ControlModifier); }), р);

    // Selecting by words, or moving by other keys, tells nothing; after another
    // key a word of the same column is told its caption again.
    EXPECT_EQ(подписи.после(
                  [&] { клавиша(вывод, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier); }),
              "");
    EXPECT_TRUE(вывод->есть_выделение());
    for (const Qt::Key к : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
        EXPECT_EQ(подписи.после([&] { клавиша(вывод, к); }), "");
    }
    вывод->поставить_курсор({0, 0});
    EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Right, Qt::ControlModifier); }), н);
    клавиша(вывод, Qt::Key_Home);
    EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Right, Qt::ControlModifier); }), н);
    // From a blank the word key goes over blanks alone: nothing to tell.
    клавиша(вывод, Qt::Key_Left);
    EXPECT_EQ(подписи.после([&] { клавиша(вывод, Qt::Key_Right, Qt::ControlModifier); }), "");
    // The text a reader reads is the screen's, unchanged by all this.
    EXPECT_EQ(текст->text(0, текст->characterCount()), весь_текст);
    EXPECT_EQ(весь_текст, вывод->текст().replace(QChar(u'\r'), QChar(u'\n')));
}
