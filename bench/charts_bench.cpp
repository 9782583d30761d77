// The charts window from "Диаграмма" to its three charts drawn: over a full log
// of 32767 sessions, over the same card and tariff week with the log just
// cleared, and over a folder with no data files at all. The full log must open
// within 1.5 times the empty one. Each benchmark works in temporary directories
// of its own; the window is shown on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <vector>

#include "app/module1.h"
#include "common/days.h"
#include "common/numbers.h"
#include "data.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "store/codec.h"
#include "store/files.h"
#include "tariffs/table.h"
#include "windows/charts.h"

namespace {

constexpr int полный_журнал = 32767;

void записать(const char* имя, const QByteArray& байты) {
    QFile ф(QString::fromLatin1(имя));
    if (!ф.open(QIODevice::WriteOnly | QIODevice::Truncate) || ф.write(байты) != байты.size()) {
        qFatal("cannot write %s", имя);
    }
}

template <std::size_t N>
void добавить(QByteArray& байты, const std::array<std::uint8_t, N>& слот) {
    байты.append(reinterpret_cast<const char*>(слот.data()), static_cast<qsizetype>(N));
}

// A week of ten intervals a day, each at a rate of its own.
void записать_полные_тарифы() {
    QByteArray тарифы;
    for (int r = 1; r <= тарифы::записей; ++r) {
        const int ряд = тарифы::ряд_записи(r);
        const float начало = 2.4f * static_cast<float>(ряд - 1);
        const float конец = ряд == тарифы::рядов ? 24.0f : 2.4f * static_cast<float>(ряд);
        добавить(тарифы, хранилище::закодировать(
                             Тип_тариф{начало, конец, 7.35f + 0.85f * static_cast<float>(r)}));
    }
    записать(хранилище::имя_тарифов, тарифы);
}

// A card run down by evening and morning sessions, below zero after a while.
void записать_полный_журнал() {
    QByteArray журнал;
    const std::vector<Тип_сеанс> сеансы = замер::сеансы(полный_журнал);
    for (const Тип_сеанс& с : сеансы) добавить(журнал, хранилище::закодировать(с));
    const float остаток = сеансы.back().Остаток;
    записать(хранилище::имя_сеансов, журнал);
    QByteArray деньги;
    добавить(деньги, хранилище::закодировать(Тип_деньги{остаток, полный_журнал}));
    записать(хранилище::имя_денег, деньги);
}

// The same card and tariffs with the log just cleared.
void записать_пустой_журнал() {
    QByteArray деньги;
    добавить(деньги, хранилище::закодировать(Тип_деньги{500, 0}));
    записать(хранилище::имя_денег, деньги);
    записать(хранилище::имя_сеансов, {});
}

enum class Данные { Нет, Пустой_журнал, Полный_журнал };

// A working directory of the benchmark's own; a message shown means the road was
// left, and the figure is void.
class Папка {
  public:
    explicit Папка(Данные данные) {
        if (!папка_.isValid()) qFatal("no temporary directory");
        if (данные == Данные::Нет) return;
        войти();
        записать_полные_тарифы();
        if (данные == Данные::Пустой_журнал) записать_пустой_журнал();
        if (данные == Данные::Полный_журнал) записать_полный_журнал();
        выйти();
    }
    void войти() {
        прежняя_ = QDir::currentPath();
        if (!QDir::setCurrent(папка_.path())) qFatal("no temporary directory");
    }
    void выйти() { QDir::setCurrent(прежняя_); }

  private:
    QTemporaryDir папка_;
    QString прежняя_;
};

// Counts the paints of the charts, to make sure all three were drawn inside the
// measured part.
class Счётчик_отрисовок : public QObject {
  public:
    Счётчик_отрисовок() { qApp->installEventFilter(this); }
    ~Счётчик_отрисовок() override { qApp->removeEventFilter(this); }
    void сначала() { нарисованы_.clear(); }
    bool все_нарисованы() const { return нарисованы_.size() == 3; }

  protected:
    bool eventFilter(QObject* о, QEvent* е) override {
        if (е->type() == QEvent::Paint && о->isWidgetType()) {
            auto* вид = qobject_cast<QChartView*>(static_cast<QWidget*>(о)->parentWidget());
            if (вид && !нарисованы_.contains(вид->objectName())) нарисованы_ << вид->objectName();
        }
        return false;
    }

  private:
    QStringList нарисованы_;
};

void удалить_закрытые() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One opening: files read, figures made, the window built, shown and drawn. The
// time of it, or a negative value where the road was left.
double открыть_диаграммы(Счётчик_отрисовок& отрисовки, const QStringList& сообщения) {
    отрисовки.сначала();
    const auto начало = std::chrono::steady_clock::now();
    Вывод_диаграмм();
    QCoreApplication::processEvents();
    const std::chrono::duration<double> прошло = std::chrono::steady_clock::now() - начало;
    const bool удалось = отрисовки.все_нарисованы() && сообщения.isEmpty();
    формы::выгрузить(окна::Диаграммы::имя);
    удалить_закрытые();
    return удалось ? прошло.count() : -1;
}

class Замер {
  public:
    Замер() {
        формы::установить_ответчик([this](const QString& т) { сообщения << т; });
    }
    ~Замер() { формы::установить_ответчик({}); }
    Замер(const Замер&) = delete;
    Замер& operator=(const Замер&) = delete;

    double открыть(Папка& папка) {
        папка.войти();
        const double с = открыть_диаграммы(отрисовки, сообщения);
        папка.выйти();
        return с;
    }

    QStringList сообщения;
    Счётчик_отрисовок отрисовки;
};

void диаграммы(benchmark::State& state, Данные данные) {
    Папка папка(данные);
    Замер замер;
    for (auto _ : state) {
        const double с = замер.открыть(папка);
        if (с < 0) {
            state.SkipWithError("a chart was not drawn, or a message was shown");
            break;
        }
        state.SetIterationTime(с);
    }
}

// No data file at all.
void диаграммы_без_данных(benchmark::State& state) {
    диаграммы(state, Данные::Нет);
}
BENCHMARK(диаграммы_без_данных)->UseManualTime()->Unit(benchmark::kMillisecond);

// A full tariff week and a card, the log just cleared.
void диаграммы_пустого_журнала(benchmark::State& state) {
    диаграммы(state, Данные::Пустой_журнал);
}
BENCHMARK(диаграммы_пустого_журнала)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with 32767 sessions in the log.
void диаграммы_полного_журнала(benchmark::State& state) {
    диаграммы(state, Данные::Полный_журнал);
}
BENCHMARK(диаграммы_полного_журнала)->UseManualTime()->Unit(benchmark::kMillisecond);

// The three in turns, so that a busy machine slows them alike: the time is the
// full log's, the counters its ratio to the empty log (the target: at most 1.5)
// and to a folder with no data files.
void диаграммы_полный_к_пустому(benchmark::State& state) {
    Папка нет(Данные::Нет), пустой(Данные::Пустой_журнал), полный(Данные::Полный_журнал);
    Замер замер;
    double без_данных = 0, пустого = 0, полного = 0;
    for (auto _ : state) {
        const double н = замер.открыть(нет);
        const double п = замер.открыть(пустой);
        const double с = замер.открыть(полный);
        if (н < 0 || п < 0 || с < 0) {
            state.SkipWithError("a chart was not drawn, or a message was shown");
            break;
        }
        без_данных += н;
        пустого += п;
        полного += с;
        state.SetIterationTime(с);
    }
    if (пустого > 0 && без_данных > 0) {
        state.counters["к_пустому_журналу"] = полного / пустого;
        state.counters["к_папке_без_данных"] = полного / без_данных;
    }
}
BENCHMARK(диаграммы_полный_к_пустому)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
