// The report of a full log, measured in the running benchmark process: the text
// alone and the window opened again and again in a warm process (the first
// open in a fresh process is measured in cold.cpp). The main of bench/main.cpp
// leaves the full log in the working directory.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <vector>

#include "app/module1.h"
#include "bench/data.h"
#include "forms/forms.h"
#include "report/report.h"
#include "store/files.h"
#include "windows/report.h"

namespace {

using замер::полный_журнал;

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

// The way from the menu's "Отчет" to the painted window, files, text, box, show,
// in a warm process that has opened the window before (the window's unloading
// left out of the clock).
void тёплое_окно_отчета(benchmark::State& state) {
    for (auto _ : state) {
        Вывод_отчета();
        QCoreApplication::processEvents();
        state.PauseTiming();
        формы::выгрузить(окна::Отчет11::имя);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * полный_журнал);
}
BENCHMARK(тёплое_окно_отчета)->Unit(benchmark::kMillisecond);

}  // namespace
