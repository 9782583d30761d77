// The window Диаграммы, opened over the report: how the card ran down and how
// long it lasts, which days cost the most, and when the tariff is cheapest, each
// chart also said in words. "Закрыть" and Escape unload it; it draws what it is
// given and writes nothing.

#include "windows/charts.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QShortcut>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/failure.h"
#include "common/numbers.h"
#include "forms/forms.h"
#include "windows/report.h"

namespace окна::Диаграммы {

namespace {

using формы::Вид;

constexpr double ширина_окна = 240;
constexpr double высота_окна = 170;

struct Место_диаграммы {
    const Диаграмма& имя;
    const char* название;  // what a screen reader calls it
    формы::Мм место;
};

const std::array<Место_диаграммы, 3>& места() {
    static const std::array<Место_диаграммы, 3> м = {{
        {.имя = Остаток,
         .название = "Остаток на карте после каждого сеанса и прогноз",
         .место = {1, 1, 118.5, 73}},
        {.имя = По_дням,
         .название = "Деньги и часы по дням недели",
         .место = {120.5, 1, 118.5, 73}},
        {.имя = Неделя,
         .название = "Тарифная неделя: рублей в час по дням и часам",
         .место = {1, 81, 238, 72.5}},
    }};
    return м;
}

// Back to the report the charts belong to.
void Закрыть_Click() {
    формы::выгрузить(имя);
    if (QWidget* отчет = формы::найти(Отчет11::имя)) {
        отчет->raise();
        отчет->activateWindow();
    }
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Диаграммы"),
        .ширина = ширина_окна,
        .высота = высота_окна,
        .элементы =
            {
                {.вид = Вид::Надпись, .имя = Строка_остатка, .место = {2, 74.5, 116.5, 5.5}},
                {.вид = Вид::Надпись, .имя = Строка_дней, .место = {121.5, 74.5, 116.5, 5.5}},
                {.вид = Вид::Надпись, .имя = Строка_часов, .место = {2, 154, 208, 5.5}},
                {.вид = Вид::Надпись, .имя = Строка_проверки, .место = {2, 160, 208, 5.5}},
                {.вид = Вид::Кнопка,
                 .имя = Закрыть,
                 .надпись = QStringLiteral("Закрыть"),
                 .место = {214, 158.5, 24, 8},
                 .щелчок = Закрыть_Click,
                 .отмена = true},
            },
        .описание =
            QStringLiteral("Диаграммы: остаток на карте по сеансам, деньги и часы по дням недели, "
                           "тарифы недели по часам"),
    };
    return о;
}

QFont шрифт(double пунктов, bool жирный = false) {
    QFont ш = формы::шрифт_форм();
    ш.setPointSizeF(пунктов);
    ш.setBold(жирный);
    return ш;
}

// The size of the window's body text: the rates in the cells are no smaller.
constexpr double пунктов_текста = 9;
constexpr double пунктов_подписей = 8;

// The chart's numbers in the user's format, its texts in the forms' font.
void оформить(QChart* ч, const QString& заголовок) {
    ч->setTitle(заголовок);
    ч->setTitleFont(шрифт(пунктов_текста, true));
    ч->setLocale(числа::локаль());
    ч->setLocalizeNumbers(true);
    ч->setBackgroundRoundness(0);
    ч->setMargins(QMargins(4, 2, 4, 0));
    ч->layout()->setContentsMargins(0, 0, 0, 0);
    ч->legend()->setFont(шрифт(пунктов_подписей));
    ч->legend()->setAlignment(Qt::AlignBottom);
}

void оформить_ось(QAbstractAxis* ось, const QString& заголовок) {
    ось->setLabelsFont(шрифт(пунктов_подписей));
    ось->setTitleFont(шрифт(пунктов_подписей));
    ось->setTitleText(заголовок);
}

QList<QPointF> в_точки(const std::vector<диаграммы::Точка>& точки) {
    QList<QPointF> т;
    т.reserve(static_cast<qsizetype>(точки.size()));
    for (const auto& p : точки) т.append(QPointF(p.x, p.y));
    return т;
}

// 1, 2 or 5 times a power of ten, at least 1: whole numbers between the ticks of
// an axis of sessions, about `делений` of them across `размах`.
double шаг_делений(double размах, int делений) {
    const double грубый = std::max(1.0, размах / делений);
    const double степень = std::pow(10.0, std::floor(std::log10(грубый)));
    for (const double м : {1.0, 2.0, 5.0}) {
        if (м * степень >= грубый) return м * степень;
    }
    return 10 * степень;
}

// A value axis over `от` to `до` whose labels are the round values of `деления`
// that fall inside, written as every other number of the program ("0,5", "1",
// "1,5"): Qt's own labels keep a fixed count of decimals.
QCategoryAxis* ось_значений(const диаграммы::Деления& деления, double от, double до) {
    auto* ось = new QCategoryAxis;
    ось->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Below the first value, so that a value at the scale's very end has its label.
    const double размах = до - от;
    ось->setStartValue(от - размах * 1e-6);
    for (const double з : деления.значения) {
        if (з >= от - размах * 1e-9 && з <= до + размах * 1e-9) ось->append(числа::текст(з), з);
    }
    ось->setRange(от, до);
    return ось;
}

// ---- The card over time -------------------------------------------------------

// Series colours that stay apart for a red-green colour-blind reader too: blue,
// orange, dark grey; the forecast is dashed as well.
const QColor цвет_хода("#1F4E9C");
const QColor цвет_сейчас("#E07B00");
const QColor цвет_прогноза("#505050");

void заполнить_остаток(QChartView* вид, const Содержание& с) {
    QChart* ч = вид->chart();
    auto* x = new QValueAxis;
    оформить_ось(x, QStringLiteral("Номер сеанса"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    ч->addAxis(x, Qt::AlignBottom);
    const auto& точки = с.ход.точки;
    const auto присоединить = [&](QAbstractSeries* ряд) {
        ч->addSeries(ряд);
        ряд->attachAxis(x);
    };

    // No more points than the plot can show apart: a full log has 32767.
    const int столбцов = static_cast<int>(std::ceil(вид->width() * вид->devicePixelRatioF()));
    const auto линия = диаграммы::проредить(точки, столбцов);

    const auto ниже = диаграммы::ниже_нуля(линия);
    std::vector<QAbstractSeries*> ряды;
    if (!ниже.empty() && линия.size() > 1) {  // a point alone shades nothing
        auto* верх = new QLineSeries(ч);
        верх->replace(в_точки(ниже));
        auto* ноль = new QLineSeries(ч);
        ноль->append(ниже.front().x, 0);
        ноль->append(ниже.back().x, 0);
        auto* область = new QAreaSeries(верх, ноль);
        область->setName(Ниже_нуля);
        область->setBrush(QColor(220, 40, 40, 90));
        область->setPen(Qt::NoPen);
        ряды.push_back(область);
    }
    if (!линия.empty()) {
        auto* ход = new QLineSeries;
        ход->setName(Линия_остатка);
        ход->setPen(QPen(цвет_хода, 1.5));
        ход->replace(в_точки(линия));
        ряды.push_back(ход);

        auto* сейчас = new QScatterSeries;
        сейчас->setName(Остаток_сейчас);
        сейчас->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        сейчас->setMarkerSize(9);
        сейчас->setColor(цвет_сейчас);
        сейчас->setBorderColor(QColor("#5A3000"));
        сейчас->append(точки.back().x, точки.back().y);
        ряды.push_back(сейчас);
    }
    double право = линия.empty() ? 0 : линия.back().x;
    double низ = 0, верх = 0;
    if (с.ход.прогноз) {
        const auto& п = *с.ход.прогноз;
        auto* прогноз = new QLineSeries;
        прогноз->setName(Линия_прогноза);
        прогноз->setPen(QPen(цвет_прогноза, 1.5, Qt::DashLine));
        прогноз->append(п.от.x, п.от.y);
        прогноз->append(п.до.x, п.до.y);
        ряды.push_back(прогноз);
        // A far-off zero would squeeze the sessions into a corner: the forecast is
        // drawn at most as far again as the log, the text says how far it goes.
        право = std::min(п.до.x, п.от.x + std::max(п.от.x, 20.0));
    }
    for (const auto& p : линия) {
        низ = std::min(низ, p.y);
        верх = std::max(верх, p.y);
    }
    // Round values on the left; a margin all round, so that no point and no line
    // lies on the edge of the plot.
    const auto деления = диаграммы::деления(низ, верх, 5);
    const double поле_y = (деления.до - деления.от) * 0.04;
    auto* y = ось_значений(деления, std::min(низ, деления.от) - поле_y,
                           std::max(верх, деления.до) + поле_y);
    оформить_ось(y, QStringLiteral("руб"));
    ч->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* ряд : ряды) {
        присоединить(ряд);
        ряд->attachAxis(y);
        // Each line and the dot keep their own mark in the legend: a line, a dot,
        // a dashed line; the shaded area keeps its square.
        if (ряд->type() != QAbstractSeries::SeriesTypeArea) {
            for (QLegendMarker* м : ч->legend()->markers(ряд))
                м->setShape(QLegend::MarkerShapeFromSeries);
        }
    }
    право = std::max(право, 5.0);
    const double поле_x = право * 0.03;
    x->setRange(-поле_x, право + поле_x);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(шаг_делений(право, 6));
}

// ---- By day of the week ------------------------------------------------------------

void заполнить_дни(QChartView* вид, const Содержание& с) {
    QChart* ч = вид->chart();
    auto* дни = new QBarCategoryAxis;
    for (int д = 1; д <= тарифы::дней; ++д) дни->append(тарифы::краткое_имя_дня(д));
    оформить_ось(дни, {});
    ч->addAxis(дни, Qt::AlignBottom);

    // Two units, two axes, with as many steps each, so that the grid serves both.
    const auto наибольшее = [](const std::array<double, 7>& значения) {
        double н = 0;
        for (const double з : значения) н = std::max(н, std::isfinite(з) ? з : 0.0);
        return н;
    };
    const auto деления_денег = диаграммы::деления(0, наибольшее(с.по_дням.деньги), 4);
    const auto шагов = static_cast<long long>(деления_денег.значения.size()) - 1;
    auto деления_часов =
        диаграммы::деления(0, наибольшее(с.по_дням.часов), static_cast<int>(шагов));
    while (static_cast<long long>(деления_часов.значения.size()) - 1 < шагов) {
        деления_часов.значения.push_back(деления_часов.значения.back() + деления_часов.шаг);
    }
    деления_часов.значения.resize(static_cast<std::size_t>(шагов) + 1);
    деления_часов.до = деления_часов.значения.back();
    auto* рубли = ось_значений(деления_денег, деления_денег.от, деления_денег.до);
    auto* часы = ось_значений(деления_часов, деления_часов.от, деления_часов.до);
    оформить_ось(рубли, QStringLiteral("руб"));
    оформить_ось(часы, QStringLiteral("ч"));
    часы->setGridLineVisible(false);
    ч->addAxis(рубли, Qt::AlignLeft);
    ч->addAxis(часы, Qt::AlignRight);

    // Qt sets the bars of the series of one chart side by side within each day's
    // width: money on the left, hours on the right, a gap between the days.
    const auto ряд = [&](const QString& имя, const std::array<double, 7>& значения, QColor цвет,
                         QValueAxis* ось) {
        auto* набор = new QBarSet(имя);
        набор->setColor(цвет);
        набор->setBorderColor(цвет.darker(130));
        for (const double з : значения) набор->append(з);
        auto* серия = new QBarSeries;
        серия->setBarWidth(0.7);
        серия->append(набор);
        ч->addSeries(серия);
        серия->attachAxis(дни);
        серия->attachAxis(ось);
    };
    ряд(Деньги_по_дням, с.по_дням.деньги, QColor("#E8893A"), рубли);
    ряд(Часы_по_дням, с.по_дням.часов, QColor("#4A90C8"), часы);
}

// ---- The tariff week -------------------------------------------------------------

// Where day d stands on the day axis, Monday on top.
double высота_дня(int день) {
    return тарифы::дней + 1 - день;
}

// Cheap to dear along a perceptually even map that a red-green colour-blind
// reader sees as evenly as anyone (viridis, reversed): light yellow for the
// cheapest hours, deep violet for the dearest.
const QGradientStops& шкала() {
    static const QGradientStops с = {
        {0.0, QColor("#FDE725")},   {0.125, QColor("#ADDC30")}, {0.25, QColor("#5EC962")},
        {0.375, QColor("#28AE80")}, {0.5, QColor("#21918C")},   {0.625, QColor("#2C728E")},
        {0.75, QColor("#3B528B")},  {0.875, QColor("#472D7B")}, {1.0, QColor("#440154")}};
    return с;
}

QColor цвет_доли(double доля) {
    const auto& с = шкала();
    доля = std::clamp(доля, 0.0, 1.0);
    for (qsizetype i = 1; i < с.size(); ++i) {
        if (доля <= с[i].first) {
            const double t = (доля - с[i - 1].first) / (с[i].first - с[i - 1].first);
            const QColor а = с[i - 1].second, б = с[i].second;
            return QColor::fromRgbF(static_cast<float>(а.redF() + t * (б.redF() - а.redF())),
                                    static_cast<float>(а.greenF() + t * (б.greenF() - а.greenF())),
                                    static_cast<float>(а.blueF() + t * (б.blueF() - а.blueF())));
        }
    }
    return с.last().second;
}

// Dark text on a light cell, white on a dark one.
QColor цвет_текста(const QColor& фон) {
    const double яркость = 0.2126 * фон.redF() + 0.7152 * фон.greenF() + 0.0722 * фон.blueF();
    return яркость > 0.45 ? QColor("#101010") : QColor("#FFFFFF");
}

const QColor цвет_без_тарифа("#FFFFFF");
const QColor цвет_штриховки("#8A8A8A");
const QColor цвет_без_числа("#C8C8C8");
const QColor цвет_ниже_нуля("#F4B6C9");
const QColor цвет_рамки("#000000");

// Where intervals overlap, a hatched strip along the top of the cell: the colour
// and the rate below it stay plain.
QBrush кисть_перекрытия() {
    return QBrush(QColor(0, 0, 0, 170), Qt::BDiagPattern);
}
constexpr double доля_полосы = 0.28;

// The rates of the stretches that some interval charges, not below zero (a rate
// below zero, from an interval that ends before it starts, has a colour of its own),
// and the round scale over them.
struct Шкала {
    double от = 0, до = 0;
    bool есть = false;
    диаграммы::Деления деления;
};
Шкала шкала_ставок(const тарифы::Неделя& н) {
    Шкала ш{HUGE_VAL, -HUGE_VAL, false, {}};
    for (const auto& клетки : н.дни) {
        for (const auto& к : клетки) {
            if (к.интервалов == 0 || !std::isfinite(к.ставка) || к.ставка < 0) continue;
            ш.от = std::min(ш.от, к.ставка);
            ш.до = std::max(ш.до, к.ставка);
            ш.есть = true;
        }
    }
    if (ш.есть) ш.деления = диаграммы::деления(ш.от, ш.до, 4);
    return ш;
}

// The cells of the week, painted in the plot area where the chart's axes put the
// hours and days, and the colour scale right of it with its round values: Qt
// Charts has no heat map series of its own.
class Клетки_недели : public QGraphicsObject {
  public:
    Клетки_недели(QChart* ч, QXYSeries* опора, тарифы::Неделя неделя, Шкала ш)
        : QGraphicsObject(ч), ч_(ч), опора_(опора), неделя_(std::move(неделя)), шкала_(ш) {
        // Above the chart's grid lines, which would cross the rates written in it.
        setZValue(100);
        QObject::connect(ч, &QChart::plotAreaChanged, this, [this] {
            prepareGeometryChange();
            update();
        });
    }

    // Room right of the plot for the colour scale and its labels.
    static int ширина_шкалы(const Шкала& ш) {
        if (!ш.есть) return 0;
        const QFontMetricsF мера(шрифт(пунктов_подписей));
        qreal текст = 0;
        for (const double з : ш.деления.значения) {
            текст = std::max(текст, мера.horizontalAdvance(числа::текст(з)));
        }
        return static_cast<int>(std::ceil(отступ + полоса + 4 + текст + 4));
    }

    QRectF boundingRect() const override {
        return ч_->plotArea().adjusted(0, -20, ширина_шкалы(шкала_), 20);
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (!неделя_.задана) return;
        p->save();
        p->setClipRect(ч_->plotArea());
        for (int день = 1; день <= тарифы::дней; ++день) {
            const auto& клетки = неделя_.дни[static_cast<std::size_t>(день - 1)];
            for (const auto& к : клетки) нарисовать_клетку(p, место(день, к.начало, к.конец), к);
            подписать_ставки(p, день, клетки);
            обвести_дешёвые(p, день, клетки);
        }
        p->restore();
        нарисовать_шкалу(p);
    }

  private:
    static constexpr qreal отступ = 10;
    static constexpr qreal полоса = 12;

    QRectF место(int день, double начало, double конец) const {
        const QPointF а = ч_->mapToPosition(QPointF(начало, высота_дня(день) - 0.44), опора_);
        const QPointF б = ч_->mapToPosition(QPointF(конец, высота_дня(день) + 0.44), опора_);
        return QRectF(а, б).normalized();
    }

    double доля(double ставка) const {
        const double размах = шкала_.деления.до - шкала_.деления.от;
        return размах > 0 ? (ставка - шкала_.деления.от) / размах : 0;
    }

    QColor цвет(const тарифы::Клетка& к) const {
        if (std::isnan(к.ставка)) return цвет_без_числа;
        if (к.интервалов == 0) return цвет_без_тарифа;
        if (к.ставка < 0) return цвет_ниже_нуля;
        return цвет_доли(доля(к.ставка));
    }

    void нарисовать_клетку(QPainter* p, const QRectF& r, const тарифы::Клетка& к) const {
        p->fillRect(r, цвет(к));
        // What is most likely a typing mistake shows plainly: hours no interval
        // covers are hatched, hours two intervals charge carry a hatched strip.
        if (к.интервалов == 0 && !std::isnan(к.ставка)) {
            p->fillRect(r, QBrush(цвет_штриховки, Qt::BDiagPattern));
        }
        if (к.интервалов > 1) {
            QRectF полоса_ = r;
            полоса_.setHeight(r.height() * доля_полосы);
            p->fillRect(полоса_, QColor(255, 255, 255));
            p->fillRect(полоса_, кисть_перекрытия());
        }
        p->setPen(QPen(QColor(255, 255, 255, 200), 0));
        p->drawLine(r.topRight(), r.bottomRight());
    }

    // The rate written once over each run of stretches that cost the same, where
    // it fits, in the size of the window's text.
    void подписать_ставки(QPainter* p, int день, const std::vector<тарифы::Клетка>& клетки) const {
        p->setFont(шрифт(пунктов_текста));
        const QFontMetricsF мера(p->font());
        std::size_t i = 0;
        while (i < клетки.size()) {
            std::size_t j = i + 1;
            while (j < клетки.size() && клетки[j].ставка == клетки[i].ставка &&
                   клетки[j].интервалов == клетки[i].интервалов) {
                ++j;
            }
            const auto& к = клетки[i];
            if (к.интервалов > 0 && std::isfinite(к.ставка)) {
                QRectF r = место(день, к.начало, клетки[j - 1].конец);
                if (к.интервалов > 1) r.setTop(r.top() + r.height() * доля_полосы);
                const QString т = числа::текст(к.ставка);
                if (мера.horizontalAdvance(т) + 6 <= r.width() && мера.height() <= r.height() + 2) {
                    p->setPen(цвет_текста(цвет(к)));
                    p->drawText(r, Qt::AlignCenter, т);
                }
            }
            i = j;
        }
    }

    // A black frame lined with white: it stands out on a cell of any colour, for
    // every reader.
    void обвести_дешёвые(QPainter* p, int день, const std::vector<тарифы::Клетка>& клетки) const {
        p->setBrush(Qt::NoBrush);
        std::size_t i = 0;
        while (i < клетки.size()) {
            if (!клетки[i].дешевле_всего) {
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < клетки.size() && клетки[j].дешевле_всего) ++j;
            const QRectF r = место(день, клетки[i].начало, клетки[j - 1].конец);
            p->setPen(QPen(цвет_рамки, 3));
            p->drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
            p->setPen(QPen(Qt::white, 1));
            p->drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
            i = j;
        }
    }

    void нарисовать_шкалу(QPainter* p) const {
        if (!шкала_.есть) return;
        const QRectF площадь = ч_->plotArea();
        const QRectF r(площадь.right() + отступ, площадь.top(), полоса, площадь.height());
        QLinearGradient градиент(r.bottomLeft(), r.topLeft());
        градиент.setStops(шкала());
        p->fillRect(r, градиент);
        p->setPen(QPen(QColor("#606060"), 0));
        p->drawRect(r);
        p->setFont(шрифт(пунктов_подписей));
        const QFontMetricsF мера(p->font());
        p->setPen(QColor("#1A1A1A"));
        for (const double з : шкала_.деления.значения) {
            const qreal y = r.bottom() - доля(з) * r.height();
            p->drawLine(QPointF(r.right(), y), QPointF(r.right() + 3, y));
            p->drawText(QPointF(r.right() + 5, y + мера.capHeight() / 2), числа::текст(з));
        }
    }

    QChart* ч_;
    QXYSeries* опора_;
    тарифы::Неделя неделя_;
    Шкала шкала_;
};

// A legend entry for a look of the cells. Its area lies left of midnight, outside
// the plot, which draws nothing beyond its edges.
void знак_в_легенде(QChart* ч, const QString& имя, const QBrush& кисть, const QPen& перо) {
    auto* край = new QLineSeries(ч);
    край->append(-2, 1);
    край->append(-1, 1);
    auto* область = new QAreaSeries(край);
    область->setName(имя);
    область->setBrush(кисть);
    область->setPen(перо);
    ч->addSeries(область);
    for (QAbstractAxis* ось : ч->axes()) область->attachAxis(ось);
    for (QLegendMarker* м : ч->legend()->markers(область)) {
        м->setPen(перо);
        м->setBrush(кисть);
    }
}

void заполнить_неделю(QChartView* вид, const Содержание& с) {
    QChart* ч = вид->chart();
    auto* часы = new QValueAxis;
    оформить_ось(часы, QStringLiteral("Час"));
    часы->setRange(0, 24);
    часы->setTickCount(13);
    часы->setMinorTickCount(1);
    часы->setLabelFormat(QStringLiteral("%.0f"));
    auto* дни = new QCategoryAxis;
    оформить_ось(дни, {});
    // Monday on top, as the tariff editor's pages run: day d stands at 8 - d.
    дни->setStartValue(0.5);
    for (int д = тарифы::дней; д >= 1; --д) {
        дни->append(тарифы::краткое_имя_дня(д), высота_дня(д) + 0.5);
    }
    дни->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    дни->setRange(0.5, тарифы::дней + 0.5);
    дни->setGridLineVisible(false);
    ч->addAxis(часы, Qt::AlignBottom);
    ч->addAxis(дни, Qt::AlignLeft);

    // An invisible series that ties the cells to the axes.
    auto* опора = new QLineSeries;
    опора->append(0, 0.5);
    опора->append(24, тарифы::дней + 0.5);
    опора->setPen(Qt::NoPen);
    ч->addSeries(опора);
    опора->attachAxis(часы);
    опора->attachAxis(дни);
    ч->legend()->markers(опора).constFirst()->setVisible(false);

    const Шкала ш = с.неделя.задана ? шкала_ставок(с.неделя) : Шкала{};
    const QMargins поля = ч->margins();
    ч->setMargins(QMargins(поля.left(), поля.top(), поля.right() + Клетки_недели::ширина_шкалы(ш),
                           поля.bottom()));
    // The legend explains only the looks the week has.
    const auto есть = [&н = с.неделя](bool (*условие)(const std::vector<тарифы::Клетка>&)) {
        return н.задана && std::any_of(н.дни.begin(), н.дни.end(), условие);
    };
    if (есть([](const std::vector<тарифы::Клетка>& к) {
            return std::any_of(к.begin(), к.end(),
                               [](const тарифы::Клетка& к) { return к.дешевле_всего; });
        })) {
        const bool день_одной_ставки = есть([](const std::vector<тарифы::Клетка>& клетки) {
            return !клетки.empty() &&
                   std::all_of(клетки.begin(), клетки.end(),
                               [](const тарифы::Клетка& к) { return к.дешевле_всего; });
        });
        знак_в_легенде(ч,
                       день_одной_ставки
                           ? QStringLiteral("самые дешёвые часы дня (день одной ставки — целиком)")
                           : QStringLiteral("самые дешёвые часы дня"),
                       Qt::white, QPen(цвет_рамки, 2));
    }
    if (есть([](const std::vector<тарифы::Клетка>& клетки) {
            return std::any_of(клетки.begin(), клетки.end(), [](const тарифы::Клетка& к) {
                return к.интервалов == 0 && !std::isnan(к.ставка);
            });
        })) {
        знак_в_легенде(ч, QStringLiteral("вне интервалов: 0 руб/час"),
                       QBrush(цвет_штриховки, Qt::BDiagPattern), QPen(цвет_штриховки, 1));
    }
    if (есть([](const std::vector<тарифы::Клетка>& клетки) {
            return std::any_of(клетки.begin(), клетки.end(),
                               [](const тарифы::Клетка& к) { return к.интервалов > 1; });
        })) {
        знак_в_легенде(ч, QStringLiteral("интервалы перекрываются: ставки складываются"),
                       кисть_перекрытия(), QPen(Qt::gray, 1));
    }
    if (есть([](const std::vector<тарифы::Клетка>& клетки) {
            return std::any_of(клетки.begin(), клетки.end(), [](const тарифы::Клетка& к) {
                return к.интервалов > 0 && к.ставка < 0;
            });
        })) {
        знак_в_легенде(ч, QStringLiteral("ниже нуля: интервал кончается раньше начала"),
                       цвет_ниже_нуля, QPen(цвет_ниже_нуля, 1));
    }
    if (есть([](const std::vector<тарифы::Клетка>& клетки) {
            return std::any_of(клетки.begin(), клетки.end(),
                               [](const тарифы::Клетка& к) { return std::isnan(к.ставка); });
        })) {
        знак_в_легенде(ч, QStringLiteral("не считается"), цвет_без_числа, QPen(цвет_без_числа, 1));
    }
    if (ч->series().size() == 1) ч->legend()->hide();  // nothing but the tie to the axes
    new Клетки_недели(ч, опора, с.неделя, ш);
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    const auto шаблоны = std::array{QStringLiteral("Остаток на карте, руб"),
                                    QStringLiteral("Деньги и часы по дням недели"),
                                    QStringLiteral("Тарифная неделя, руб/час")};
    for (std::size_t i = 0; i < места().size(); ++i) {
        const Место_диаграммы& м = места()[i];
        auto* ч = new QChart;
        оформить(ч, шаблоны[i]);
        auto* вид = new QChartView(ч, окно);
        вид->setObjectName(м.имя);
        вид->setAccessibleName(QString::fromUtf8(м.название));
        вид->setGeometry(формы::пикселей(м.место.лево, окно), формы::пикселей(м.место.верх, окно),
                         формы::пикселей(м.место.ширина, окно),
                         формы::пикселей(м.место.высота, окно));
        вид->setRenderHint(QPainter::Antialiasing);
        вид->setFrameShape(QFrame::NoFrame);
        // Tab stops on each chart, so that a screen reader says its figures; its
        // viewport takes no focus of its own. The viewport passes a policy on to
        // the view, so it is given its own first.
        вид->viewport()->setFocusPolicy(Qt::NoFocus);
        вид->setFocusPolicy(Qt::TabFocus);
    }
    return окно;
}

void заполнить(QWidget* окно, const Содержание& с) {
    const auto вид = [окно](const Диаграмма& имя) { return имя.в(окно); };
    const auto строка = [окно](const Строка& имя, const QString& текст) {
        имя.в(окно)->setText(текст);
    };
    заполнить_остаток(вид(Остаток), с);
    заполнить_дни(вид(По_дням), с);
    заполнить_неделю(вид(Неделя), с);

    // A log with no sessions still has a balance to speak of.
    const QString прогноз = диаграммы::текст_прогноза(с.ход);
    QString о_журнале = с.заметка_журнала;
    if (с.журнал_прочитан && !прогноз.isEmpty()) {
        о_журнале = о_журнале.isEmpty() ? прогноз : о_журнале + QStringLiteral(". ") + прогноз;
    }
    строка(Строка_остатка, о_журнале);
    строка(Строка_дней, с.заметка_журнала);
    строка(Строка_часов, с.заметка_тарифов.isEmpty()
                             ? тарифы::текст_часов_на_остаток(с.остаток, с.неделя)
                             : с.заметка_тарифов);
    строка(Строка_проверки, тарифы::текст_проверки(с.неделя));

    // What each chart shows, in words with its figures, for a screen reader.
    if (с.журнал_прочитан) {
        вид(Остаток)->setAccessibleDescription(диаграммы::описание_остатка(с.сеансов, с.ход));
        вид(По_дням)->setAccessibleDescription(диаграммы::описание_по_дням(с.по_дням));
    } else {
        вид(Остаток)->setAccessibleDescription(с.заметка_журнала);
        вид(По_дням)->setAccessibleDescription(с.заметка_журнала);
    }
    вид(Неделя)->setAccessibleDescription(с.заметка_тарифов.isEmpty() || с.неделя.задана
                                              ? тарифы::описание_недели(с.неделя)
                                              : с.заметка_тарифов);
}

}  // namespace окна::Диаграммы
