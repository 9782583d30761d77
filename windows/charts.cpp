// The window Диаграммы, opened over the report: how the card ran down and how
// long it lasts, which days cost the most, and when the tariff is cheapest.
// "Закрыть" and Escape unload it; it draws what it is given and writes nothing.

#include "windows/charts.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColorAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QLabel>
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
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;
namespace д = окна::диаграммы;

constexpr double ширина_окна = 240;
constexpr double высота_окна = 170;

struct Место_диаграммы {
    const д::Диаграмма& имя;
    const char* название;  // what a screen reader calls it
    формы::Мм место;
};

const std::array<Место_диаграммы, 3>& места() {
    static const std::array<Место_диаграммы, 3> м = {{
        {д::Остаток, "Остаток на карте после каждого сеанса и прогноз", {1, 1, 118.5, 73}},
        {д::По_дням, "Деньги и часы по дням недели", {120.5, 1, 118.5, 73}},
        {д::Неделя, "Тарифная неделя: рублей в час по дням и часам", {1, 81, 238, 72.5}},
    }};
    return м;
}

void Закрыть_Click() {
    формы::выгрузить(Диаграммы);
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        Диаграммы,
        QStringLiteral("Диаграммы"),
        ширина_окна,
        высота_окна,
        QColor(),
        {
            {Вид::Надпись, д::Строка_остатка, {}, {2, 74.5, 116.5, 5.5}},
            {Вид::Надпись, д::Строка_дней, {}, {121.5, 74.5, 116.5, 5.5}},
            {Вид::Надпись, д::Строка_часов, {}, {2, 154, 208, 5.5}},
            {Вид::Надпись, д::Строка_проверки, {}, {2, 160, 208, 5.5}},
            {.вид = Вид::Кнопка,
             .имя = д::Закрыть,
             .надпись = QStringLiteral("Закрыть"),
             .место = {214, 158.5, 24, 8},
             .щелчок = Закрыть_Click,
             .отмена = true},
        },
        false,
        формы::Роль_окна::Окно,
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

// The chart's numbers in the user's format, its texts in the forms' font.
void оформить(QChart* ч, const QString& заголовок) {
    ч->setTitle(заголовок);
    ч->setTitleFont(шрифт(9, true));
    ч->setLocale(числа::локаль());
    ч->setLocalizeNumbers(true);
    ч->setBackgroundRoundness(0);
    ч->setMargins(QMargins(4, 2, 4, 0));
    ч->layout()->setContentsMargins(0, 0, 0, 0);
    ч->legend()->setFont(шрифт(8));
    ч->legend()->setAlignment(Qt::AlignBottom);
}

void оформить_ось(QAbstractAxis* ось, const QString& заголовок) {
    ось->setLabelsFont(шрифт(8));
    ось->setTitleFont(шрифт(8));
    ось->setTitleText(заголовок);
}

QList<QPointF> в_точки(const std::vector<::диаграммы::Точка>& точки) {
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

// The labels of a value axis with as many decimals as its ticks need: 100, 2,5.
void знаков_по_делениям(QValueAxis* ось) {
    const double шаг = (ось->max() - ось->min()) / std::max(1, ось->tickCount() - 1);
    int знаков = 0;
    while (знаков < 3 && std::fabs(шаг * std::pow(10.0, знаков) -
                                   std::round(шаг * std::pow(10.0, знаков))) > 1e-9) {
        ++знаков;
    }
    ось->setLabelFormat(QStringLiteral("%.%1f").arg(знаков));
}

// ---- The card over time -------------------------------------------------------

void заполнить_остаток(QChartView* вид, const д::Содержание& с) {
    QChart* ч = вид->chart();
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    оформить_ось(x, QStringLiteral("Номер сеанса"));
    оформить_ось(y, QStringLiteral("руб"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    ч->addAxis(x, Qt::AlignBottom);
    ч->addAxis(y, Qt::AlignLeft);
    const auto& точки = с.ход.точки;
    if (точки.empty()) {
        x->setRange(0, 10);
        y->setRange(0, 100);
        y->setLabelFormat(QStringLiteral("%.0f"));
        return;
    }
    const auto присоединить = [&](QAbstractSeries* ряд) {
        ч->addSeries(ряд);
        ряд->attachAxis(x);
        ряд->attachAxis(y);
    };

    // No more points than the plot can show apart: a full log has 32767.
    const int столбцов = static_cast<int>(std::ceil(вид->width() * вид->devicePixelRatioF()));
    const auto линия = ::диаграммы::проредить(точки, столбцов);

    const auto ниже = ::диаграммы::ниже_нуля(линия);
    if (!ниже.empty()) {
        auto* верх = new QLineSeries(ч);
        верх->replace(в_точки(ниже));
        auto* ноль = new QLineSeries(ч);
        ноль->append(ниже.front().x, 0);
        ноль->append(ниже.back().x, 0);
        auto* область = new QAreaSeries(верх, ноль);
        область->setName(д::Ниже_нуля);
        область->setBrush(QColor(220, 40, 40, 90));
        область->setPen(Qt::NoPen);
        присоединить(область);
    }

    auto* ход = new QLineSeries;
    ход->setName(д::Линия_остатка);
    ход->setPen(QPen(QColor("#1F4E9C"), 1.5));
    ход->replace(в_точки(линия));
    присоединить(ход);

    auto* сейчас = new QScatterSeries;
    сейчас->setName(д::Остаток_сейчас);
    сейчас->setMarkerSize(7);
    сейчас->setColor(QColor("#1F4E9C"));
    сейчас->setBorderColor(Qt::white);
    сейчас->append(точки.back().x, точки.back().y);
    присоединить(сейчас);

    double право = точки.back().x;
    if (с.ход.прогноз) {
        const auto& п = *с.ход.прогноз;
        auto* прогноз = new QLineSeries;
        прогноз->setName(д::Линия_прогноза);
        прогноз->setPen(QPen(QColor("#1F4E9C"), 1.5, Qt::DashLine));
        прогноз->append(п.от.x, п.от.y);
        прогноз->append(п.до.x, п.до.y);
        присоединить(прогноз);
        // A far-off zero would squeeze the sessions into a corner: the forecast is
        // drawn at most as far again as the log, the text says how far it goes.
        право = std::min(п.до.x, п.от.x + std::max(п.от.x, 20.0));
    }
    double низ = 0, верх = 0;
    for (const auto& p : линия) {
        низ = std::min(низ, p.y);
        верх = std::max(верх, p.y);
    }
    if (верх == низ) верх = низ + 1;
    y->setRange(низ, верх);
    y->applyNiceNumbers();
    знаков_по_делениям(y);
    право = std::max(право, 1.0);
    x->setRange(0, право);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(шаг_делений(право, 6));
}

// ---- By day of the week ------------------------------------------------------------

void заполнить_дни(QChartView* вид, const д::Содержание& с) {
    QChart* ч = вид->chart();
    auto* дни = new QBarCategoryAxis;
    for (int д = 1; д <= тарифы::дней; ++д) дни->append(тарифы::краткое_имя_дня(д));
    оформить_ось(дни, {});
    auto* рубли = new QValueAxis;
    auto* часы = new QValueAxis;
    оформить_ось(рубли, QStringLiteral("руб"));
    оформить_ось(часы, QStringLiteral("ч"));
    ч->addAxis(дни, Qt::AlignBottom);
    ч->addAxis(рубли, Qt::AlignLeft);
    ч->addAxis(часы, Qt::AlignRight);

    // Two units, two axes: each series keeps an empty set in the other's place, so
    // that the two bars of a day stand side by side.
    const auto ряд = [&](const QString& имя, const std::array<double, 7>& значения, QColor цвет,
                         bool первый, QValueAxis* ось) {
        auto* набор = new QBarSet(имя);
        набор->setColor(цвет);
        набор->setBorderColor(цвет.darker(130));
        auto* пустой = new QBarSet(QString());
        double наибольшее = 0;
        for (const double з : значения) {
            набор->append(з);
            пустой->append(0);
            наибольшее = std::max(наибольшее, з);
        }
        auto* серия = new QBarSeries;
        серия->setBarWidth(0.8);
        серия->append(первый ? набор : пустой);
        серия->append(первый ? пустой : набор);
        ч->addSeries(серия);
        серия->attachAxis(дни);
        серия->attachAxis(ось);
        ч->legend()->markers(серия).at(первый ? 1 : 0)->setVisible(false);
        ось->setRange(0, наибольшее > 0 ? наибольшее : 1);
        ось->applyNiceNumbers();
        знаков_по_делениям(ось);
    };
    ряд(д::Деньги_по_дням, с.по_дням.деньги, QColor("#E8893A"), true, рубли);
    ряд(д::Часы_по_дням, с.по_дням.часов, QColor("#4A90C8"), false, часы);
}

// ---- The tariff week -------------------------------------------------------------

// Where day d stands on the day axis, Monday on top.
double высота_дня(int день) {
    return тарифы::дней + 1 - день;
}

// Cheap to dear: green, yellow, red.
const QGradientStops& шкала() {
    static const QGradientStops с = {
        {0.0, QColor("#2E9E55")}, {0.5, QColor("#F5D94E")}, {1.0, QColor("#D8403A")}};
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

const QColor цвет_без_тарифа("#FFFFFF");
const QColor цвет_штриховки("#8A8A8A");
const QColor цвет_без_числа("#C8C8C8");
const QColor цвет_ниже_нуля("#5B6FE0");

// The range of the colour scale: the rates of the stretches that some interval
// charges, not below zero (a rate below zero, from an interval that ends before
// it starts, has a colour of its own).
struct Шкала {
    double от = 0, до = 0;
    bool есть = false;
};
Шкала шкала_ставок(const тарифы::Неделя& н) {
    Шкала ш{HUGE_VAL, -HUGE_VAL, false};
    for (const auto& клетки : н.дни) {
        for (const auto& к : клетки) {
            if (к.интервалов == 0 || !std::isfinite(к.ставка) || к.ставка < 0) continue;
            ш.от = std::min(ш.от, к.ставка);
            ш.до = std::max(ш.до, к.ставка);
            ш.есть = true;
        }
    }
    return ш;
}

// The cells of the week, painted in the plot area where the chart's axes put the
// hours and days: Qt Charts has no heat map series of its own.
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

    QRectF boundingRect() const override { return ч_->plotArea(); }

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
    }

  private:
    QRectF место(int день, double начало, double конец) const {
        const QPointF а = ч_->mapToPosition(QPointF(начало, высота_дня(день) - 0.44), опора_);
        const QPointF б = ч_->mapToPosition(QPointF(конец, высота_дня(день) + 0.44), опора_);
        return QRectF(а, б).normalized();
    }

    void нарисовать_клетку(QPainter* p, const QRectF& r, const тарифы::Клетка& к) const {
        QColor цвет;
        if (std::isnan(к.ставка)) {
            цвет = цвет_без_числа;
        } else if (к.интервалов == 0) {
            цвет = цвет_без_тарифа;
        } else if (к.ставка < 0) {
            цвет = цвет_ниже_нуля;
        } else {
            const double размах = шкала_.до - шкала_.от;
            цвет = цвет_доли(размах > 0 ? (к.ставка - шкала_.от) / размах : 0.5);
        }
        p->fillRect(r, цвет);
        // What is most likely a typing mistake shows plainly: hours no interval
        // covers are hatched, hours two intervals charge are cross-hatched.
        if (к.интервалов == 0 && !std::isnan(к.ставка)) {
            p->fillRect(r, QBrush(цвет_штриховки, Qt::BDiagPattern));
        }
        if (к.интервалов > 1) p->fillRect(r, QBrush(QColor(0, 0, 0, 150), Qt::DiagCrossPattern));
        p->setPen(QPen(QColor(255, 255, 255, 200), 0));
        p->drawLine(r.topRight(), r.bottomRight());
    }

    // The rate written once over each run of stretches that cost the same, where
    // it fits.
    void подписать_ставки(QPainter* p, int день, const std::vector<тарифы::Клетка>& клетки) const {
        p->setFont(шрифт(7));
        const QFontMetricsF мера(p->font());
        p->setPen(QColor("#1A1A1A"));
        std::size_t i = 0;
        while (i < клетки.size()) {
            std::size_t j = i + 1;
            while (j < клетки.size() && клетки[j].ставка == клетки[i].ставка &&
                   клетки[j].интервалов == клетки[i].интервалов) {
                ++j;
            }
            const auto& к = клетки[i];
            if (к.интервалов > 0 && std::isfinite(к.ставка)) {
                const QRectF r = место(день, к.начало, клетки[j - 1].конец);
                const QString т = числа::текст(к.ставка);
                if (мера.horizontalAdvance(т) + 4 <= r.width()) p->drawText(r, Qt::AlignCenter, т);
            }
            i = j;
        }
    }

    void обвести_дешёвые(QPainter* p, int день, const std::vector<тарифы::Клетка>& клетки) const {
        p->setPen(QPen(QColor("#101010"), 2));
        p->setBrush(Qt::NoBrush);
        std::size_t i = 0;
        while (i < клетки.size()) {
            if (!клетки[i].дешевле_всего) {
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < клетки.size() && клетки[j].дешевле_всего) ++j;
            p->drawRect(место(день, клетки[i].начало, клетки[j - 1].конец).adjusted(1, 1, -1, -1));
            i = j;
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
    for (QAbstractAxis* ось : ч->axes()) {
        if (ось->type() != QAbstractAxis::AxisTypeColor) область->attachAxis(ось);
    }
}

void заполнить_неделю(QChartView* вид, const д::Содержание& с) {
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

    const Шкала ш = шкала_ставок(с.неделя);
    if (с.неделя.задана && ш.есть) {
        auto* цвет = new QColorAxis;
        QLinearGradient г(QPointF(0, 1), QPointF(0, 0));
        г.setStops(шкала());
        цвет->setGradient(г);
        цвет->setSize(10);
        цвет->setLabelsFont(шрифт(8));
        цвет->setRange(ш.от < ш.до ? ш.от : ш.от - 1, ш.от < ш.до ? ш.до : ш.до + 1);
        цвет->setTickCount(5);
        // Its axis line would also leave a dot in the chart's corner.
        цвет->setLineVisible(false);
        ч->addAxis(цвет, Qt::AlignRight);
        опора->attachAxis(цвет);
    }
    // The legend explains only the looks the week has.
    const auto есть = [&н = с.неделя](bool (*условие)(const тарифы::Клетка&)) {
        if (!н.задана) return false;
        for (const auto& клетки : н.дни) {
            if (std::any_of(клетки.begin(), клетки.end(), условие)) return true;
        }
        return false;
    };
    if (есть([](const тарифы::Клетка& к) { return к.дешевле_всего; })) {
        знак_в_легенде(ч, QStringLiteral("самые дешёвые часы дня"), Qt::white,
                       QPen(QColor("#101010"), 2));
    }
    if (есть([](const тарифы::Клетка& к) { return к.интервалов == 0 && !std::isnan(к.ставка); })) {
        знак_в_легенде(ч, QStringLiteral("вне интервалов: 0 руб/час"),
                       QBrush(цвет_штриховки, Qt::BDiagPattern), QPen(цвет_штриховки, 1));
    }
    if (есть([](const тарифы::Клетка& к) { return к.интервалов > 1; })) {
        знак_в_легенде(ч, QStringLiteral("интервалы перекрываются: ставки складываются"),
                       QBrush(QColor(0, 0, 0, 150), Qt::DiagCrossPattern), QPen(Qt::gray, 1));
    }
    if (есть([](const тарифы::Клетка& к) { return к.интервалов > 0 && к.ставка < 0; })) {
        знак_в_легенде(ч, QStringLiteral("ниже нуля: интервал кончается раньше начала"),
                       цвет_ниже_нуля, QPen(цвет_ниже_нуля, 1));
    }
    if (есть([](const тарифы::Клетка& к) { return std::isnan(к.ставка); })) {
        знак_в_легенде(ч, QStringLiteral("не считается"), цвет_без_числа, QPen(цвет_без_числа, 1));
    }
    if (ч->series().size() == 1) ч->legend()->hide();  // nothing but the tie to the axes
    new Клетки_недели(ч, опора, с.неделя, ш);
}

}  // namespace

QWidget* создать_Диаграммы() {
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
        // Nothing to do with the keyboard in a chart: Tab goes to "Закрыть".
        вид->setFocusPolicy(Qt::NoFocus);
        вид->viewport()->setFocusPolicy(Qt::NoFocus);
    }
    return окно;
}

namespace диаграммы {

void заполнить(QWidget* окно, const Содержание& с) {
    const auto вид = [окно](const Диаграмма& имя) { return имя.в(окно); };
    const auto строка = [окно](const Строка& имя, const QString& текст) {
        имя.в(окно)->setText(текст);
    };
    заполнить_остаток(вид(Остаток), с);
    заполнить_дни(вид(По_дням), с);
    заполнить_неделю(вид(Неделя), с);

    строка(Строка_остатка,
           с.заметка_журнала.isEmpty() ? ::диаграммы::текст_прогноза(с.ход) : с.заметка_журнала);
    строка(Строка_дней, с.заметка_журнала);
    строка(Строка_часов, с.заметка_тарифов.isEmpty()
                             ? тарифы::текст_часов_на_остаток(с.остаток, с.неделя)
                             : с.заметка_тарифов);
    строка(Строка_проверки, тарифы::текст_проверки(с.неделя));
}

}  // namespace диаграммы

}  // namespace окна
