// The window Отчет11: the title band with "Назад", a row of column captions and
// the report text in a fixed-pitch font below them.

#include "windows/report.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>

#include "app/module1.h"
#include "forms/forms.h"
#include "forms/lines_view.h"
#include "report/report.h"
#include "windows/charts.h"

namespace окна::Отчет11 {

namespace {

using формы::Вид;

constexpr double ширина_окна = 200;
constexpr double высота_окна = 140;
constexpr double верх_подписей = 10;
constexpr double высота_подписей = 14;
constexpr double лево_вывода = 1;
constexpr double пунктов_вывода = 10;

// The column captions, left to right, one over each column of the text.
struct Подпись {
    const Надпись& имя;
    const char* надпись;
};
const std::array<Подпись, отчет::столбцов> подписи = {{
    {.имя = Label1, .надпись = "Номер сеанса"},
    {.имя = Label8, .надпись = "День недели"},
    {.имя = Label7, .надпись = "Начало сеанса"},
    {.имя = Label6, .надпись = "Окончание сеанса"},
    {.имя = Label5, .надпись = "Время сеанса"},
    {.имя = Label4, .надпись = "Часовой тариф, руб/час"},
    {.имя = Label3, .надпись = "Израсходованные деньги за сеанс, руб"},
    {.имя = Label2, .надпись = "Остаток денег, руб"},
}};

void Возврат_Click() {
    формы::выгрузить(имя);
    Показ_меню();
}

void Диаграмма_Click() {
    Вывод_диаграмм();
}

void ОтменаСеанса_Click() {
    Вопрос_об_отмене();
}

void Сохранить_Click() {
    Сохранение_отчета();
}

// The band's buttons from the right edge leftwards: "Назад", "Диаграмма",
// "Сохранить…", then the widest, "Отменить последний сеанс".
constexpr double кнопка_узкая = 24;
constexpr double кнопка_широкая = 44;
constexpr double промежуток = 2;
constexpr double лево_назад = ширина_окна - 2 - кнопка_узкая;
constexpr double лево_диаграммы = лево_назад - промежуток - кнопка_узкая;
constexpr double лево_сохранить = лево_диаграммы - промежуток - кнопка_узкая;
constexpr double лево_отмены = лево_сохранить - промежуток - кнопка_широкая;

const формы::Окно& таблица() {
    static const формы::Окно о = [] {
        формы::Окно т{
            .имя = имя,
            .заголовок = QStringLiteral("Отчет"),
            .ширина = ширина_окна,
            .высота = высота_окна,
            .описание = QStringLiteral("Отчет о сеансах работы в интернете с последней очистки"),
        };
        т.элементы.push_back({.вид = Вид::Надпись,
                              .имя = Label9,
                              .надпись = QStringLiteral("ОТЧЕТ ОБ ИСПОЛЬЗОВАНИИ INTERNET-КАРТЫ"),
                              // The title ends where the buttons of the band begin.
                              .место = {0, 0, лево_отмены - промежуток, верх_подписей},
                              .фон = QColor("#C0FFC0"),
                              .цвет = QColor("#FF0000"),
                              .шрифт = {.пунктов = 12, .жирный = true}});
        // Tab reaches the band's buttons in the order they stand.
        т.элементы.push_back({.вид = Вид::Кнопка,
                              .имя = ОтменаСеанса,
                              .надпись = QStringLiteral("Отменить последний сеанс"),
                              .место = {лево_отмены, 1.5, кнопка_широкая, 7},
                              .описание = QStringLiteral(
                                  "Убрать последний сеанс из отчета и вернуть его деньги на карту"),
                              .щелчок = ОтменаСеанса_Click});
        т.элементы.push_back(
            {.вид = Вид::Кнопка,
             .имя = Сохранить,
             .надпись = QStringLiteral("Сохранить…"),
             .место = {лево_сохранить, 1.5, кнопка_узкая, 7},
             .описание = QStringLiteral("Сохранить отчет в файл CSV для электронной таблицы"),
             .щелчок = Сохранить_Click});
        т.элементы.push_back({.вид = Вид::Кнопка,
                              .имя = Диаграмма,
                              .надпись = QStringLiteral("Диаграмма"),
                              .место = {лево_диаграммы, 1.5, кнопка_узкая, 7},
                              .щелчок = Диаграмма_Click});
        // Esc goes back as "Назад" does: the report is only read.
        т.элементы.push_back({.вид = Вид::Кнопка,
                              .имя = Возврат,
                              .надпись = QStringLiteral("Назад"),
                              .место = {лево_назад, 1.5, кнопка_узкая, 7},
                              .щелчок = Возврат_Click,
                              .отмена = true});
        // Places for a Courier New character 0.6 em wide; the window moves the
        // captions onto the columns of the font it really gets.
        constexpr double знак_мм = 0.6 * пунктов_вывода * 25.4 / 72;
        const auto столбцы = отчет::столбцы();
        for (int i = 0; i < отчет::столбцов; ++i) {
            const double лево = лево_вывода + 1.6 + столбцы[i].начало * знак_мм;
            const double ширина = столбцы[i].ширина > 0 ? столбцы[i].ширина * знак_мм
                                                        : ширина_окна - лево_вывода - лево;
            т.элементы.push_back({.вид = Вид::Надпись,
                                  .имя = подписи[i].имя,
                                  .надпись = QString::fromUtf8(подписи[i].надпись),
                                  .место = {лево, верх_подписей, ширина, высота_подписей},
                                  .фон = QColor("#C0FFFF"),
                                  .цвет = QColor("#000000"),
                                  .шрифт = {.семейство = QStringLiteral("Arial"), .пунктов = 9}});
        }
        т.элементы.push_back(
            {.вид = Вид::Строки,
             .имя = ВыводОтчета,
             .место = {лево_вывода, верх_подписей + высота_подписей, ширина_окна - 2 * лево_вывода,
                       высота_окна - верх_подписей - высота_подписей - 1},
             .фон = QColor("#FFC0C0"),
             .цвет = QColor("#000000"),
             .шрифт = {.семейство = QStringLiteral("Courier New"),
                       .пунктов = пунктов_вывода,
                       .жирный = true},
             .описание = QStringLiteral("Отчет по сеансам")});
        return т;
    }();
    return о;
}

// Lines keep their columns only in a fixed-pitch face, whichever font stands in
// for Courier New.
void настроить_вывод(формы::Просмотр_строк* вывод) {
    QFont шрифт = вывод->font();
    шрифт.setStyleHint(QFont::TypeWriter);
    шрифт.setFixedPitch(true);
    вывод->setFont(шрифт);
}

bool подписи_помещаются(const std::vector<QLabel*>& метки, double пунктов) {
    for (QLabel* м : метки) {
        QFont шрифт = м->font();
        шрифт.setPointSizeF(пунктов);
        const QFontMetrics мера(шрифт);
        const QRect место(0, 0, м->width(), м->height());
        const QRect нужно = мера.boundingRect(место, Qt::TextWordWrap | Qt::AlignCenter, м->text());
        if (нужно.width() > место.width() || нужно.height() > место.height()) return false;
    }
    return true;
}

// Puts each caption exactly over its column: the text starts at the box's frame
// and margin, and column k at k characters of the box's font.
void выровнять_подписи(QWidget* окно, формы::Просмотр_строк* вывод) {
    const double знак = QFontMetricsF(вывод->font()).horizontalAdvance(QLatin1Char('0'));
    const double начало_текста = вывод->x() + вывод->frameWidth() + формы::Просмотр_строк::поле;
    const int правый_край = вывод->x() + вывод->width();
    const auto столбцы = отчет::столбцы();
    std::vector<QLabel*> метки;
    for (int i = 0; i < отчет::столбцов; ++i) {
        QLabel* м = подписи[i].имя.в(окно);
        const int лево = qRound(начало_текста + столбцы[i].начало * знак);
        const int право =
            столбцы[i].ширина > 0
                ? qRound(начало_текста + (столбцы[i].начало + столбцы[i].ширина) * знак)
                : правый_край;
        // One pixel stays free between neighbours so that the captions read apart.
        м->setGeometry(лево, м->y(), право - лево - 1, м->height());
        м->setAlignment(Qt::AlignCenter);
        метки.push_back(м);
    }
    // The largest common size at which every word of every caption fits its column.
    double пунктов = 9;
    while (пунктов > 6 && !подписи_помещаются(метки, пунктов)) пунктов -= 0.5;
    for (QLabel* м : метки) {
        QFont шрифт = м->font();
        шрифт.setPointSizeF(пунктов);
        м->setFont(шрифт);
    }
}

// The charts opened from the report close with it, however it is closed: "Назад",
// Escape or the frame's close box.
class Закрытие_диаграмм : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() == QEvent::Close) формы::выгрузить(Диаграммы::имя);
        return QObject::eventFilter(объект, событие);
    }
};

// A reader moving line by line learns which number is which: the captions are
// said with the report as the cursor comes into it, in their order, and word by
// word with the words of their columns.
void пояснить_столбцы(формы::Просмотр_строк* вывод) {
    QStringList все;
    for (const Подпись& п : подписи) все << QString::fromUtf8(п.надпись);
    вывод->setAccessibleDescription(
        QStringLiteral("Столбцы: %1").arg(все.join(QStringLiteral("; "))));
    // Moving by words, the reader hears each column's caption after its first word.
    вывод->подписать_столбцы(все);
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    окно->installEventFilter(new Закрытие_диаграмм(окно));
    Label9.в(окно)->setAlignment(Qt::AlignCenter);
    формы::Просмотр_строк* вывод = ВыводОтчета.в(окно);
    настроить_вывод(вывод);
    выровнять_подписи(окно, вывод);
    пояснить_столбцы(вывод);
    // The report opens with "Назад" in focus: Enter goes back to the menu.
    Возврат.в(окно)->setFocus();
    return окно;
}

}  // namespace окна::Отчет11
