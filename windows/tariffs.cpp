// The tariff editor Тарифы: a strip with the two buttons, the mode check box and
// seven pages, one per day, each a grid of ten rows of start, end and rate.

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>

#include "app/module1.h"
#include "common/days.h"
#include "tariffs/table.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;
using тарифы::Столбец;

// The designer numbered the labels and row-number boxes of each page on its own;
// these are the first numbers of every page, Monday to Sunday.
struct Страница_дня {
    int первая_надпись;
    int первое_поле_номера;
};
constexpr std::array<Страница_дня, тарифы::дней> страницы = {{
    {1, 1}, {29, 281}, {9, 81}, {13, 121}, {17, 161}, {21, 201}, {25, 241},
}};

QString имя_страницы(int день) { return QStringLiteral("Page") + QString::number(день); }

const Страница_дня& страница_дня(int день) { return страницы[static_cast<std::size_t>(день - 1)]; }

QString имя_поля_номера(int день, int ряд) {
    return QStringLiteral("TextBox") + QString::number(страница_дня(день).первое_поле_номера + ряд - 1);
}

// The grid of a page, in millimetres within the page: four columns of equal boxes.
constexpr double лево_столбца = 3, шаг_столбца = 28, ширина_поля = 24;
constexpr double верх_заголовка = 2, высота_заголовка = 9;
constexpr double верх_рядов = 12, шаг_ряда = 9, высота_поля = 7;

формы::Элемент заголовок(const QString& имя, const QString& надпись, int столбец,
                         const QString& страница) {
    return {Вид::Надпись, имя, надпись,
            {лево_столбца + шаг_столбца * столбец, верх_заголовка, ширина_поля, высота_заголовка},
            {}, {}, {}, страница};
}

формы::Элемент поле(const QString& имя, const QString& текст, int столбец, int ряд,
                    const QString& страница, const QString& описание) {
    return {Вид::Поле, имя, текст,
            {лево_столбца + шаг_столбца * столбец, верх_рядов + шаг_ряда * (ряд - 1), ширина_поля,
             высота_поля},
            {}, {}, {}, страница, описание};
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
        const QString имя = QStringLiteral("Label") + QString::number(страница_дня(день).первая_надпись + с);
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

const формы::Окно& таблица() {
    static const формы::Окно о = [] {
        формы::Окно окно{Тарифы, QStringLiteral("Ввод тарифов"), 120, 150, QColor(255, 255, 192), {}};
        auto& э = окно.элементы;
        э.push_back({Вид::Надпись, QStringLiteral("Label33"),
                     QStringLiteral("Введите или скорректируйте тарифы"), {2, 2, 60, 17},
                     QColor(192, 255, 255), QColor(255, 0, 0), {QString(), 11, true}});
        э.push_back({Вид::Кнопка, QStringLiteral("Продолжение"),
                     QStringLiteral("Продолжение\n без \nсохранения"), {64, 2, 26, 17}});
        э.push_back({Вид::Кнопка, QStringLiteral("СохранТарифов"),
                     QStringLiteral("Сохранить\n тарифы"), {92, 2, 26, 17}});
        э.push_back({Вид::Флажок, QStringLiteral("ТипТарифа"),
                     QStringLiteral(" - одинаковые тарифы с понедельника по пятницу"), {2, 21, 116, 6}});
        э.push_back({Вид::Вкладки, QStringLiteral("MultiPage1"), QString(), {2, 29, 116, 119}});
        for (int день = 1; день <= тарифы::дней; ++день) {
            э.push_back({Вид::Страница, имя_страницы(день),
                         дни::названия()[static_cast<std::size_t>(день - 1)], {}});
        }
        for (int день = 1; день <= тарифы::дней; ++день) добавить_страницу(э, день);
        return окно;
    }();
    return о;
}

// Tab goes through the entry boxes row by row: start, end, rate, then the next
// row. The row-number boxes are only there to be read, so Tab passes them by.
// The boxes are gathered by name in one walk: looking each one up walks the
// whole window every time, which made opening the editor slow.
void упорядочить_переходы(QWidget* окно) {
    QHash<QString, QLineEdit*> поля;
    for (QLineEdit* п : окно->findChildren<QLineEdit*>()) {
        if (!поля.contains(п->objectName())) поля.insert(п->objectName(), п);
    }
    for (int день = 1; день <= тарифы::дней; ++день) {
        QWidget* прежнее = nullptr;
        for (int ряд = 1; ряд <= тарифы::рядов; ++ряд) {
            if (auto* номер = поля.value(имя_поля_номера(день, ряд))) {
                номер->setFocusPolicy(Qt::ClickFocus);
            }
            for (Столбец столбец : {Столбец::Нач, Столбец::Кон, Столбец::Тар}) {
                auto* поле = поля.value(тарифы::имя_поля(день, столбец, ряд));
                if (прежнее && поле) QWidget::setTabOrder(прежнее, поле);
                if (поле) прежнее = поле;
            }
        }
    }
}

void Продолжение_Click() {
    формы::выгрузить(Тарифы);
    Показ_меню();
}

// The mode is whatever the check box shows at the moment of the press.
void СохранТарифов_Click() {
    auto* флажок = формы::элемент<QCheckBox>(Тарифы, QStringLiteral("ТипТарифа"));
    if (флажок && флажок->isChecked()) {
        Сохранение_тарифов_будни();
    } else {
        Сохранение_тарифов();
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
    auto* вкладки = окно->findChild<QTabWidget*>(QStringLiteral("MultiPage1"));
    if (!вкладки) return;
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

}  // namespace

QWidget* создать_Тарифы() {
    QWidget* окно = формы::построить(таблица());
    уместить_вкладки(окно);
    упорядочить_переходы(окно);
    окно->findChild<QLabel*>(QStringLiteral("Label33"))->setAlignment(Qt::AlignCenter);
    // The editor opens for typing: the cursor stands in Monday's first start box.
    окно->findChild<QLineEdit*>(тарифы::имя_поля(1, Столбец::Нач, 1))->setFocus();
    формы::по_щелчку(окно, QStringLiteral("Продолжение"), Продолжение_Click);
    формы::по_щелчку(окно, QStringLiteral("СохранТарифов"), СохранТарифов_Click);
    return окно;
}

}  // namespace окна
