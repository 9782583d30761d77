// The report of a full log: 32767 sessions, as many as the counter can number.
// The data files are generated into a temporary working directory; the window
// is shown on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "app/module1.h"
#include "app/start.h"
#include "common/days.h"
#include "common/numbers.h"
#include "report/report.h"
#include "store/codec.h"
#include "store/files.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace {

constexpr int полный_журнал = 32767;

// Sessions of an ordinary user: an evening or a morning hour, the balance going
// down from a 500-rouble card and below zero after a while.
std::vector<Тип_сеанс> сеансы() {
    std::vector<Тип_сеанс> с;
    с.reserve(полный_журнал);
    float остаток = 500;
    std::uint32_t случай = 12345;
    const auto следующее = [&случай](std::uint32_t до) {
        случай = случай * 1103515245u + 12345u;
        return (случай >> 16) % до;
    };
    for (int n = 0; n < полный_журнал; ++n) {
        const float нч = static_cast<float>(7 + следующее(14));
        const float нм = static_cast<float>(следующее(60));
        const float кч = нч + static_cast<float>(1 + следующее(3));
        const float км = static_cast<float>(следующее(60));
        const double часов = числа::округлить2((кч + км / 60.0) - (нч + нм / 60.0));
        const double тариф = числа::округлить2(8.5 + следующее(400) / 100.0);
        const float потрачено = static_cast<float>(числа::округлить2(часов * тариф));
        остаток = числа::срезать_до_сотых(остаток - потрачено);
        с.push_back({дни::названия()[n % 7], нч, нм, кч, км, часов, тариф, потрачено, остаток});
    }
    return с;
}

void записать(const char* имя, const QByteArray& байты) {
    QFile ф(QString::fromLatin1(имя));
    if (!ф.open(QIODevice::WriteOnly | QIODevice::Truncate) || ф.write(байты) != байты.size()) {
        qFatal("cannot write %s", имя);
    }
}

void создать_данные() {
    QByteArray журнал;
    for (const Тип_сеанс& с : сеансы()) {
        const auto слот = хранилище::закодировать(с);
        журнал.append(reinterpret_cast<const char*>(слот.data()), слот.size());
    }
    записать(хранилище::имя_сеансов, журнал);
    const auto деньги = хранилище::закодировать(Тип_деньги{-1.5f, полный_журнал});
    записать(хранилище::имя_денег,
             QByteArray(reinterpret_cast<const char*>(деньги.data()), деньги.size()));
}

std::vector<Тип_сеанс> прочитать_журнал(int сколько) {
    хранилище::Файл_сеансов файл;
    std::vector<Тип_сеанс> записи = файл.читать_подряд(1, сколько);
    файл.закрыть();
    return записи;
}

// Reading and decoding the log alone.
void чтение_журнала(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(прочитать_журнал(полный_журнал));
    }
    state.SetItemsProcessed(state.iterations() * полный_журнал);
}
BENCHMARK(чтение_журнала)->Unit(benchmark::kMillisecond);

// Building the text from sessions already in memory.
void построение_текста(benchmark::State& state) {
    const std::vector<Тип_сеанс> записи = прочитать_журнал(полный_журнал);
    for (auto _ : state) {
        benchmark::DoNotOptimize(отчет::текст_отчета(полный_журнал, записи));
    }
    state.SetItemsProcessed(state.iterations() * полный_журнал);
}
BENCHMARK(построение_текста)->Unit(benchmark::kMillisecond);

// What the report procedure does before the window: both files read, the text built.
void текст_отчета_из_файлов(benchmark::State& state) {
    for (auto _ : state) {
        хранилище::Файл_денег деньги;
        const int сколько = деньги.читать(1).Число_сеансов;
        деньги.закрыть();
        benchmark::DoNotOptimize(отчет::текст_отчета(сколько, прочитать_журнал(сколько)));
    }
    state.SetItemsProcessed(state.iterations() * полный_журнал);
}
BENCHMARK(текст_отчета_из_файлов)->Unit(benchmark::kMillisecond);

// The whole way from the menu's "Отчет" to the painted window: files, text, box, show.
void окно_отчета(benchmark::State& state) {
    for (auto _ : state) {
        Вывод_отчета();
        QCoreApplication::processEvents();
        state.PauseTiming();
        формы::выгрузить(окна::Отчет11);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * полный_журнал);
}
BENCHMARK(окно_отчета)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication приложение(argc, argv);
    приложение::подготовить();
    // The benchmark closes the window it opened; no window left must not end anything.
    формы::при_окончании([](int) {});

    QTemporaryDir папка;
    if (!папка.isValid() || !QDir::setCurrent(папка.path())) qFatal("no temporary directory");
    создать_данные();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
