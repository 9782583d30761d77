// Where a person waits on the program outside the report: the tariff editor
// opened from a full Tariff.dat and saved, and one session from "ok" to the
// result window. Both run through the program's own procedures and windows on
// the offscreen platform, with the data files on the disk (every write synced).
// Each benchmark works in a temporary directory of its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

#include "app/module1.h"
#include "app/state.h"
#include "common/days.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "store/files.h"
#include "tariffs/table.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/result.h"
#include "windows/tariffs.h"

namespace {

// The benchmark's own working directory while it runs, with messages recorded
// instead of shown (a message means the road was left: the figure is void).
class Место_замера {
  public:
    Место_замера() : прежняя_(QDir::currentPath()) {
        if (!папка_.isValid() || !QDir::setCurrent(папка_.path())) qFatal("no temporary directory");
        формы::установить_ответчик([this](const QString& т) { сообщения << т; });
    }
    ~Место_замера() {
        for (const QString& имя : формы::открытые()) формы::выгрузить(имя);
        удалить_закрытые();
        формы::установить_ответчик({});
        QDir::setCurrent(прежняя_);
    }
    Место_замера(const Место_замера&) = delete;
    Место_замера& operator=(const Место_замера&) = delete;

    // Stops the benchmark with the first message, if one was shown.
    bool без_сообщений(benchmark::State& state) const {
        if (сообщения.isEmpty()) return true;
        state.SkipWithError(сообщения.first().toStdString().c_str());
        return false;
    }

    static void удалить_закрытые() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

  private:
    QTemporaryDir папка_;
    QString прежняя_;
    QStringList сообщения;
};

// Counts the paints of top-level windows, to make sure the window measured was
// really drawn inside the measured part.
class Счётчик_отрисовок : public QObject {
  public:
    Счётчик_отрисовок() { qApp->installEventFilter(this); }
    ~Счётчик_отрисовок() override { qApp->removeEventFilter(this); }
    int сколько(const QString& окно) const { return окно == окно_ ? раз_ : 0; }
    void следить(const QString& окно) {
        окно_ = окно;
        раз_ = 0;
    }

  protected:
    bool eventFilter(QObject* о, QEvent* е) override {
        if (е->type() == QEvent::Paint && о->isWidgetType() &&
            static_cast<QWidget*>(о)->isWindow() && о->objectName() == окно_) {
            ++раз_;
        }
        return false;
    }

  private:
    QString окно_;
    int раз_ = 0;
};

// A full week: every day ten intervals of 2.4 hours covering the day, each with a
// rate of its own, so that every box of the editor holds a fraction.
void записать_полные_тарифы() {
    хранилище::Файл_тарифов файл;
    for (int r = 1; r <= тарифы::записей; ++r) {
        const int ряд = тарифы::ряд_записи(r);
        const float начало = 2.4f * static_cast<float>(ряд - 1);
        const float конец = ряд == тарифы::рядов ? 24.0f : 2.4f * static_cast<float>(ряд);
        файл.писать(r, {начало, конец, 7.35f + 0.85f * static_cast<float>(r)});
    }
    файл.закрыть();
}

void записать_деньги(float остаток, std::int16_t число_сеансов) {
    хранилище::Файл_денег файл;
    файл.писать(1, {остаток, число_сеансов});
    файл.закрыть();
}

// Menu "Часовые тарифы" to the editor filled from Tariff.dat and drawn, then
// "Сохранить" to the menu again: every box converted, 70 records written and
// synced, the editor closed.
void тарифы_загрузка_и_сохранение(benchmark::State& state) {
    Место_замера место;
    Счётчик_отрисовок отрисовки;
    записать_полные_тарифы();
    for (auto _ : state) {
        отрисовки.следить(окна::Тарифы::имя);
        Загрузка_тарифов();
        QCoreApplication::processEvents();
        const bool нарисован = отрисовки.сколько(окна::Тарифы::имя) > 0;
        Сохранение_тарифов();
        Место_замера::удалить_закрытые();

        state.PauseTiming();
        const bool сбой =
            !нарисован || формы::найти(окна::Тарифы::имя) || !формы::найти(окна::Меню::имя);
        формы::выгрузить(окна::Меню::имя);
        Место_замера::удалить_закрытые();
        // A benchmark stopped with an error leaves its loop with the clock stopped.
        if (сбой) {
            state.SkipWithError("the editor was not drawn, or did not close on saving");
            break;
        }
        state.ResumeTiming();
        if (!место.без_сообщений(state)) break;
    }
}
BENCHMARK(тарифы_загрузка_и_сохранение)->Unit(benchmark::kMillisecond);

// The two halves of the above on their own, to see where the time goes.
void тарифы_загрузка(benchmark::State& state) {
    Место_замера место;
    записать_полные_тарифы();
    for (auto _ : state) {
        Загрузка_тарифов();
        QCoreApplication::processEvents();
        state.PauseTiming();
        формы::выгрузить(окна::Тарифы::имя);
        Место_замера::удалить_закрытые();
        state.ResumeTiming();
    }
    место.без_сообщений(state);
}
BENCHMARK(тарифы_загрузка)->Unit(benchmark::kMillisecond);

void тарифы_сохранение(benchmark::State& state) {
    Место_замера место;
    записать_полные_тарифы();
    for (auto _ : state) {
        state.PauseTiming();
        Загрузка_тарифов();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Сохранение_тарифов();
        Место_замера::удалить_закрытые();
        state.PauseTiming();
        формы::выгрузить(окна::Меню::имя);
        Место_замера::удалить_закрытые();
        state.ResumeTiming();
        if (!место.без_сообщений(state)) break;
    }
}
BENCHMARK(тарифы_сохранение)->Unit(benchmark::kMillisecond);

void набрать(const QString& поле, const QString& текст) {
    QWidget* окно = формы::найти(окна::Ввод_данных::имя);
    if (auto* строка = окно ? окно->findChild<QLineEdit*>(поле) : nullptr) {
        строка->setText(текст);
    } else if (auto* список = окно ? окно->findChild<QComboBox*>(поле) : nullptr) {
        список->setEditText(текст);
    } else {
        qFatal("no box %s", qPrintable(поле));
    }
}

// A session typed into the entry window, then "ok": the check, Tariff.dat read,
// the cost, Money.dat read, the record written to Result.dat and synced, the new
// balance and counter written to Money.dat and synced, the result window filled
// and drawn. The log grows by one session per pass, as it does for the user.
void сеанс_от_ok_до_итога(benchmark::State& state) {
    Место_замера место;
    Счётчик_отрисовок отрисовки;
    записать_полные_тарифы();
    записать_деньги(500, 0);
    for (auto _ : state) {
        state.PauseTiming();
        if (Модуль1().Номер_сеанса >= 32000) записать_деньги(500, 0);
        Показ_ввода_данных();
        набрать(окна::Ввод_данных::День_недели, дни::названия()[2]);
        набрать(окна::Ввод_данных::час_нач, QStringLiteral("9"));
        набрать(окна::Ввод_данных::мин_нач, QStringLiteral("15"));
        набрать(окна::Ввод_данных::час_кон, QStringLiteral("17"));
        набрать(окна::Ввод_данных::мин_кон, QStringLiteral("40"));
        QCoreApplication::processEvents();
        QPushButton* ok = окна::Ввод_данных::OK();
        отрисовки.следить(окна::Итог::имя);
        state.ResumeTiming();

        ok->click();
        QCoreApplication::processEvents();
        Место_замера::удалить_закрытые();

        state.PauseTiming();
        const bool сбой =
            отрисовки.сколько(окна::Итог::имя) == 0 || формы::найти(окна::Ввод_данных::имя);
        Выход_из_итога();
        формы::выгрузить(окна::Меню::имя);
        Место_замера::удалить_закрытые();
        if (сбой) {
            state.SkipWithError("the result window was not drawn");
            break;
        }
        state.ResumeTiming();
        if (!место.без_сообщений(state)) break;
    }
}
BENCHMARK(сеанс_от_ok_до_итога)->Unit(benchmark::kMillisecond);

}  // namespace
