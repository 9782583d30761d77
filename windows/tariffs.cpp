// The tariff editor Тарифы: a strip with the two buttons, the mode check box and
// seven pages, one per day, each a grid of ten rows of start, end and rate.

#include "windows/tariffs.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QTabBar>

#include "app/module1.h"
#include "common/days.h"
#include "forms/accessible.h"
#include "forms/forms.h"
#include "tariffs/table.h"

namespace окна::Тарифы {

namespace {

using тарифы::Столбец;
using формы::Вид;

// The designer numbered the labels and row-number boxes of each page on its own;
// these are the first numbers of every page, Monday to Sunday.
struct Страница_дня {
    int первая_надпись;
    int первое_поле_номера;
};
constexpr std::array<Страница_дня, тарифы::дней> страницы = {{
    {.первая_надпись = 1, .первое_поле_номера = 1},
    {.первая_надпись = 29, .первое_поле_номера = 281},
    {.первая_надпись = 9, .первое_поле_номера = 81},
    {.первая_надпись = 13, .первое_поле_номера = 121},
    {.первая_надпись = 17, .первое_поле_номера = 161},
    {.первая_надпись = 21, .первое_поле_номера = 201},
    {.первая_надпись = 25, .первое_поле_номера = 241},
}};

QString имя_страницы(int день) {
    return QStringLiteral("Page") + QString::number(день);
}

const Страница_дня& страница_дня(int день) {
    return страницы[static_cast<std::size_t>(день - 1)];
}

QString имя_поля_номера(int день, int ряд) {
    return QStringLiteral("TextBox") +
           QString::number(страница_дня(день).первое_поле_номера + ряд - 1);
}

// The grid of a page, in millimetres within the page: four columns of equal boxes.
constexpr double лево_столбца = 3, шаг_столбца = 28, ширина_поля = 24;
constexpr double верх_заголовка = 2, высота_заголовка = 9;
constexpr double верх_рядов = 12, шаг_ряда = 9, высота_поля = 7;

// A column's header. It names no box: each box has its own full name, the
// first row's as the others', which a reader would otherwise replace by the
// header's text.
формы::Элемент заголовок(const QString& имя, const QString& надпись, int столбец,
                         const QString& страница) {
    return {.вид = Вид::Надпись,
            .имя = имя,
            .надпись = надпись,
            .место = {лево_столбца + шаг_столбца * столбец, верх_заголовка, ширина_поля,
                      высота_заголовка},
            .внутри = страница};
}

формы::Элемент поле(const QString& имя, const QString& текст, int столбец, int ряд,
                    const QString& страница, const QString& описание) {
    return {.вид = Вид::Поле,
            .имя = имя,
            .надпись = текст,
            .место = {лево_столбца + шаг_столбца * столбец, верх_рядов + шаг_ряда * (ряд - 1),
                      ширина_поля, высота_поля},
            .внутри = страница,
            .описание = описание};
}

void добавить_страницу(std::vector<формы::Элемент>& элементы, int день) {
    static const std::array<QString, 4> заголовки = {
        QStringLiteral("Номер тарифа"), QStringLiteral("Начало работы"),
        QStringLiteral("Конец работы"), QStringLiteral("Тариф, руб/час")};
    const QString страница = имя_страницы(день);
    const QString& название_дня = дни::названия()[static_cast<std::size_t>(день - 1)];
    // "Среда, тариф 3: конец работы": the day, the row and the column's header.
    const auto описание = [&](int столбец, int ряд) {
        return QStringLiteral("%1, тариф %2: %3")
            .arg(название_дня)
            .arg(ряд)
            .arg(заголовки[static_cast<std::size_t>(столбец)].toLower());
    };
    for (int с = 0; с < 4; ++с) {
        const QString имя =
            QStringLiteral("Label") + QString::number(страница_дня(день).первая_надпись + с);
        элементы.push_back(заголовок(имя, заголовки[static_cast<std::size_t>(с)], с, страница));
    }
    // Row by row, so that the boxes of a row come one after another.
    for (int ряд = 1; ряд <= тарифы::рядов; ++ряд) {
        элементы.push_back(поле(имя_поля_номера(день, ряд), QString::number(ряд), 0, ряд, страница,
                                описание(0, ряд)));
        int с = 1;
        for (Столбец столбец : {Столбец::Нач, Столбец::Кон, Столбец::Тар}) {
            элементы.push_back(поле(тарифы::имя_поля(день, столбец, ряд), QString(), с, ряд,
                                    страница, описание(с, ряд)));
            ++с;
        }
    }
}

void Продолжение_Click() {
    формы::выгрузить(имя);
    Показ_меню();
}

// The mode is whatever the check box shows at the moment of the press.
void СохранТарифов_Click() {
    if (ТипТарифа()->isChecked()) {
        Сохранение_тарифов_будни();
    } else {
        Сохранение_тарифов();
    }
}

const формы::Окно& таблица() {
    static const формы::Окно о = [] {
        формы::Окно окно{
            .имя = имя,
            .заголовок = QStringLiteral("Ввод тарифов"),
            .ширина = 120,
            .высота = 150,
            .фон = QColor(255, 255, 192),
            .описание = QStringLiteral("Часовые тарифы каждого дня недели по интервалам"),
        };
        auto& э = окно.элементы;
        э.push_back({.вид = Вид::Надпись,
                     .имя = Label33,
                     .надпись = QStringLiteral("Введите или скорректируйте тарифы"),
                     .место = {2, 2, 60, 17},
                     .фон = QColor(192, 255, 255),
                     .цвет = QColor(255, 0, 0),
                     .шрифт = {.пунктов = 11, .жирный = true}});
        э.push_back({.вид = Вид::Кнопка,
                     .имя = Продолжение,
                     .надпись = QStringLiteral("Продолжение\n без \nсохранения"),
                     .место = {64, 2, 26, 17},
                     .щелчок = Продолжение_Click});
        э.push_back({.вид = Вид::Кнопка,
                     .имя = СохранТарифов,
                     .надпись = QStringLiteral("Сохранить\n тарифы"),
                     .место = {92, 2, 26, 17},
                     .щелчок = СохранТарифов_Click});
        э.push_back({.вид = Вид::Флажок,
                     .имя = ТипТарифа,
                     .надпись = QStringLiteral(" - одинаковые тарифы с понедельника по пятницу"),
                     .место = {2, 21, 116, 6}});
        э.push_back({.вид = Вид::Вкладки,
                     .имя = MultiPage1,
                     .место = {2, 29, 116, 119},
                     .описание = QStringLiteral("Тарифы по дням недели")});
        for (int день = 1; день <= тарифы::дней; ++день) {
            э.push_back({.вид = Вид::Страница,
                         .имя = имя_страницы(день),
                         .надпись = дни::названия()[static_cast<std::size_t>(день - 1)]});
        }
        for (int день = 1; день <= тарифы::дней; ++день) добавить_страницу(э, день);
        return окно;
    }();
    return о;
}

// Tab goes through the entry boxes row by row: start, end, rate, then the next
// row. The row-number boxes are only there to be read, so Tab passes them by.
void упорядочить_переходы(const Поля_тарифов& поля) {
    for (int день = 1; день <= тарифы::дней; ++день) {
        QWidget* прежнее = nullptr;
        for (int ряд = 1; ряд <= тарифы::рядов; ++ряд) {
            поля[имя_поля_номера(день, ряд)]->setFocusPolicy(Qt::ClickFocus);
            for (Столбец столбец : {Столбец::Нач, Столбец::Кон, Столбец::Тар}) {
                QLineEdit* поле = поля[тарифы::имя_поля(день, столбец, ряд)];
                if (прежнее) QWidget::setTabOrder(прежнее, поле);
                прежнее = поле;
            }
        }
    }
}

// The application's style with half its usual margin around a tab's caption.
class Тесные_вкладки : public QProxyStyle {
  public:
    explicit Тесные_вкладки(QObject* владелец) : QProxyStyle(QApplication::style()->name()) {
        setParent(владелец);
    }
    int pixelMetric(PixelMetric мера, const QStyleOption* о, const QWidget* w) const override {
        const int значение = QProxyStyle::pixelMetric(мера, о, w);
        return мера == PM_TabBarTabHSpace ? значение / 2 : значение;
    }
};

// The seven day names side by side in 12 cm: tabs of the style's own look with
// a narrower margin around each name and, where that is not enough, a slightly
// smaller font, so that every page's tab stays in sight without scroll arrows.
void уместить_вкладки(QWidget* окно) {
    QTabWidget* вкладки = MultiPage1.в(окно);
    QTabBar* полоса = вкладки->tabBar();
    // The style belongs to the window, which outlives the tab bar that uses it.
    полоса->setStyle(new Тесные_вкладки(окно));
    QFont шрифт = полоса->font();
    while (полоса->sizeHint().width() > вкладки->width() && шрифт.pointSizeF() > 7) {
        шрифт.setPointSizeF(шрифт.pointSizeF() - 0.5);
        полоса->setFont(шрифт);
    }
    вкладки->setUsesScrollButtons(полоса->sizeHint().width() > вкладки->width());
}

// Ctrl+PageDown and Ctrl+Tab turn to the next day, Ctrl+PageUp and
// Ctrl+Shift+Tab to the one before, wherever the cursor is in the pages; from a
// box, the cursor goes on to the same box of that day.
void листать_дни(QTabWidget* вкладки) {
    const auto листать = [вкладки](int шаг) {
        const int всего = вкладки->count();
        const int день = (вкладки->currentIndex() + шаг + всего) % всего;
        auto* было = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QLineEdit* куда = nullptr;
        if (было && вкладки->currentWidget()->isAncestorOf(было)) {
            for (QLineEdit* поле : вкладки->widget(день)->findChildren<QLineEdit*>()) {
                if (поле->geometry() == было->geometry()) куда = поле;
            }
        }
        вкладки->setCurrentIndex(день);
        if (!куда) return;
        // The page may have handed the cursor to that box already; either way its
        // text is selected, as Tab leaves it, so that typing replaces it.
        куда->setFocus(Qt::TabFocusReason);
        формы::доступность::молча(куда, [куда] { куда->selectAll(); });
    };
    const struct {
        QKeySequence клавиши;
        int шаг;
    } сочетания[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
    };
    for (const auto& с : сочетания) {
        auto* сочетание = new QShortcut(с.клавиши, вкладки);
        сочетание->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(сочетание, &QShortcut::activated, вкладки,
                         [листать, шаг = с.шаг] { листать(шаг); });
    }
}

// The boxes of the editor now open, gathered when it was built.
struct Собранные_поля {
    QPointer<QWidget> окно;
    Поля_тарифов поля;
};

Собранные_поля& собранные() {
    static Собранные_поля с;
    return с;
}

}  // namespace

Поля_тарифов::Поля_тарифов(const QWidget* окно) {
    const auto поля = окно->findChildren<QLineEdit*>();
    по_имени_.reserve(поля.size());
    for (QLineEdit* поле : поля) {
        if (!по_имени_.contains(поле->objectName())) по_имени_.insert(поле->objectName(), поле);
    }
}

QLineEdit* Поля_тарифов::operator[](const QString& имя) const {
    QLineEdit* поле = по_имени_.value(имя);
    if (!поле) формы::нет_элемента(Тарифы::имя, имя);
    return поле;
}

const Поля_тарифов& поля() {
    const QWidget* окно = формы::открытое(имя);
    if (собранные().окно != окно) формы::нет_элемента(имя, QStringLiteral("ПонНач1"));
    return собранные().поля;
}

void показать_поле(const QString& имя) {
    QLineEdit* поле = поля()[имя];
    MultiPage1()->setCurrentWidget(поле->parentWidget());
    поле->setFocus(Qt::OtherFocusReason);
    поле->selectAll();
}

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    собранные() = {окно, Поля_тарифов(окно)};
    const Поля_тарифов& поля = собранные().поля;
    уместить_вкладки(окно);
    упорядочить_переходы(поля);
    листать_дни(MultiPage1.в(окно));
    Label33.в(окно)->setAlignment(Qt::AlignCenter);
    // The editor opens for typing: the cursor stands in Monday's first start box.
    поля[тарифы::имя_поля(1, Столбец::Нач, 1)]->setFocus();
    return окно;
}

}  // namespace окна::Тарифы
