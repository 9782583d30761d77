// The window Итог: what the session cost, what is left on the card, and the
// session's hours in each tariff interval of its day.

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;

// Three columns of boxes and captions across the window.
constexpr double лево1 = 2.0, лево2 = 41.5, лево3 = 81.0, ширина3 = 37.0;
constexpr double во_всю_ширину = 116.0;

// The interval list: five columns under five headings, the drop-down button
// kept clear at the right end of the field.
constexpr double верх_списка = 53.8, высота_списка = 8.5;
constexpr double ширина_столбца = 22.0;

формы::Элемент заголовок_столбца(const char* имя, const char* надпись, int столбец) {
    return {Вид::Надпись,
            QString::fromUtf8(имя),
            QString::fromUtf8(надпись),
            {лево1 + столбец * ширина_столбца + 0.8, верх_списка + 0.8, ширина_столбца - 1.6,
             высота_списка - 1.6}};
}

const формы::Окно& таблица() {
    const QColor светло_жёлтый("#FFFF80");
    static const формы::Окно о{
        Итог,
        QStringLiteral("Вы проработали:"),
        120,
        79.4,
        QColor("#80FF80"),
        {
            {Вид::Поле, QStringLiteral("Часы"), {}, {лево1, 2.1, ширина3, 8.5}, светло_жёлтый},
            {Вид::Поле, QStringLiteral("Тариф"), {}, {лево2, 2.1, ширина3, 8.5}, светло_жёлтый},
            {Вид::Поле, QStringLiteral("Рубли"), {}, {лево3, 2.1, ширина3, 8.5}, светло_жёлтый},
            {Вид::Кнопка,
             QStringLiteral("Время555"),
             QStringLiteral("Время работы(час)"),
             {лево1, 11.6, ширина3, 12.7}},
            {Вид::Кнопка,
             QStringLiteral("CommandButton1"),
             QStringLiteral("Средневзвешенный\nтариф, руб/час"),
             {лево2, 11.6, ширина3, 12.7}},
            {Вид::Кнопка,
             QStringLiteral("Деньги555"),
             QStringLiteral("Потраченные деньги"),
             {лево3, 11.6, ширина3, 12.7}},
            {Вид::Кнопка,
             QStringLiteral("Выход"),
             QStringLiteral("Выход"),
             {лево1, 25.4, лево3 - лево1 - 2.5, 19.1}},
            {Вид::Поле,
             QStringLiteral("Осталось_денег"),
             {},
             {лево3, 25.4, ширина3, 8.5},
             QColor("#FF0000")},
            {Вид::Кнопка,
             QStringLiteral("Осталось555"),
             QStringLiteral("Осталось денег"),
             {лево3, 34.9, ширина3, 8.5}},
            {Вид::Надпись,
             QStringLiteral("Label1"),
             QStringLiteral("Время работы по интервалам времени"),
             {лево1, 46.6, во_всю_ширину, 6.4}},
            {Вид::Список_столбцов,
             QStringLiteral("ИнтВремя1"),
             {},
             {лево1, верх_списка, во_всю_ширину, высота_списка},
             QColor("#80FFFF"),
             QColor("#FF0000")},
            заголовок_столбца("Label3", "Номер", 0),
            заголовок_столбца("Label4", "Начало", 1),
            заголовок_столбца("Label7", "Конец", 2),
            заголовок_столбца("Label6", "Время", 3),
            заголовок_столбца("Label5", "Тариф", 4),
            {Вид::Кнопка,
             QStringLiteral("CommandButton2"),
             QStringLiteral("@Velmar"),
             {лево1, 64.6, лево3 - лево1 - 2.5, 12.7},
             {},
             QColor("#0000FF")},
            {Вид::Кнопка,
             QStringLiteral("CommandButton3"),
             QStringLiteral("Справка"),
             {лево3, 64.6, ширина3, 12.7},
             QColor("#FFC0FF")},
        },
    };
    return о;
}

// The drop-down of the interval list opens as a window of its own, so it takes
// the list's colours and column widths explicitly; the widths hold for the
// columns the recording adds later.
void выровнять_список(QWidget* окно) {
    auto* список = окно->findChild<QComboBox*>(QStringLiteral("ИнтВремя1"));
    if (!список) return;
    auto* вид = qobject_cast<QTableView*>(список->view());
    if (!вид) return;
    вид->setPalette(список->palette());
    вид->setFrameShape(QFrame::NoFrame);
    QHeaderView* столбцы = вид->horizontalHeader();
    столбцы->setMinimumSectionSize(1);
    столбцы->setDefaultSectionSize(формы::пикселей(ширина_столбца, окно));
    столбцы->setSectionResizeMode(QHeaderView::Fixed);
    вид->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All ten intervals and the empty row at once, without scrolling.
    список->setMaxVisibleItems(11);
}

void Выход_Click() {
    Выход_из_итога();
}
void CommandButton2_Click() {
    формы::показать(Права);
}
void CommandButton3_Click() {
    формы::показать(Справка);
}

}  // namespace

QWidget* создать_Итог() {
    QWidget* окно = формы::построить(таблица());
    выровнять_список(окно);
    формы::по_щелчку(окно, QStringLiteral("Выход"), Выход_Click);
    формы::по_щелчку(окно, QStringLiteral("CommandButton2"), CommandButton2_Click);
    формы::по_щелчку(окно, QStringLiteral("CommandButton3"), CommandButton3_Click);
    return окно;
}

}  // namespace окна
