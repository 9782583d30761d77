// Saving the report of a full log for a spreadsheet (goal: under a second from
// the click): the table alone from sessions in memory, and the whole way from
// "Сохранить…" in the open report window, the dialog answered, to the file
// replaced on the disk and the message. The main of bench/main.cpp leaves the
// full log in the working directory.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "app/module1.h"
#include "bench/data.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "report/csv.h"
#include "store/files.h"
#include "windows/report.h"
#include "windows/windows.h"

namespace {

using замер::полный_журнал;

void таблица_полного_журнала(benchmark::State& state) {
    хранилище::Файл_сеансов файл;
    const std::vector<Тип_сеанс> записи = файл.читать_подряд(1, полный_журнал);
    файл.закрыть();
    std::size_t байт = 0;
    for (auto _ : state) {
        const QByteArray таблица = отчет::таблица_csv(полный_журнал, записи);
        байт = static_cast<std::size_t>(таблица.size());
        benchmark::DoNotOptimize(таблица.constData());
    }
    state.SetItemsProcessed(state.iterations() * полный_журнал);
    state.counters["байт"] = static_cast<double>(байт);
}
BENCHMARK(таблица_полного_журнала)->Unit(benchmark::kMillisecond);

void сохранение_с_кнопки(benchmark::State& state) {
    QTemporaryDir куда;
    const QString путь = QDir(куда.path()).filePath(QStringLiteral("отчет.csv"));
    формы::установить_выбор_файла([&](const QString&, const QString&) { return путь; });
    int сообщений = 0;
    формы::установить_ответчик([&](const QString&) { ++сообщений; });
    Вывод_отчета();
    QCoreApplication::processEvents();
    QPushButton* кнопка = окна::Отчет11::Сохранить();
    for (auto _ : state) {
        кнопка->click();
    }
    формы::выгрузить(окна::Отчет11::имя);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    формы::установить_ответчик({});
    формы::установить_выбор_файла({});
    if (сообщений != state.iterations()) state.SkipWithError("a message per save expected");
    state.SetItemsProcessed(state.iterations() * полный_журнал);
}
BENCHMARK(сохранение_с_кнопки)->Unit(benchmark::kMillisecond);

}  // namespace
