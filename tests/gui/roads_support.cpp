/*
 * Turns the program's list of windows into button sequences that a test can press. дороги builds
 * them from the buttons that open each window, пройти replays one from the program's start, and
 * вернуться_в_меню reads the same rows to go back. Each case begins with новый_случай_с_данными,
 * and итог has to be taken before the next case changes the folder.
 */
#include "roads_support.h"

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "forms/message.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/result.h"

namespace тест {

namespace {

// Throwing ends the test from any depth, even in helpers that return a value, where googletest's
// ASSERT macros do not compile.
[[noreturn]] void провалить(const QString& что) {
    throw std::runtime_error(что.toStdString());
}

}  // namespace

const окна::Окно_программы& строка_окна(const QString& имя) {
    const окна::Окно_программы* строка = окна::строка(имя);
    if (!строка)
        провалить(QStringLiteral("окна %1 нет в списке окон (windows/windows.cpp)").arg(имя));
    return *строка;
}

// Recurses through дорога, which builds all roads before taking the first, so the открывают lists
// must form no cycle, even through a later button. For a window opened from the menu, itself
// opened from the title, the roads grow from {} to {title's button} to {title's button, menu's
// button}.
std::vector<Дорога> дороги(const QString& имя) {
    std::vector<Дорога> все;
    for (const окна::Кнопка* кнопка : строка_окна(имя).открывают) {
        if (!кнопка) continue;
        Дорога путь = окна::дорога(кнопка->окно());
        путь.push_back(кнопка);
        все.push_back(std::move(путь));
    }
    // Also reached when the row holds only null buttons; the one empty road keeps front() in
    // дорога valid.
    if (все.empty()) все.emplace_back();
    return все;
}

Дорога дорога(const QString& имя) {
    return дороги(имя).front();
}

const окна::Кнопка* команда_меню(const окна::Окно_программы& строка) {
    for (const окна::Кнопка* кнопка : строка.открывают) {
        if (кнопка && кнопка->окно() == окна::Меню::имя) return кнопка;
    }
    return nullptr;
}

std::string описание(const Дорога& дорога) {
    QStringList шаги = {QStringLiteral("старт")};
    for (const окна::Кнопка* кнопка : дорога) шаги << кнопка->окно() + "." + кнопка->имя();
    return шаги.join(" → ").toStdString();
}

void Дороги::TearDown() {
    формы::установить_выбор_файла({});
    GUI::TearDown();
}

// googletest makes a new fixture object for each test, so the session is recorded once per test
// and its bytes are written out again for every case.
void Дороги::новый_случай_с_данными() {
    if (!записан_) {
        записан_ = true;
        // One session through the real windows, at no tariff, in a folder of its own.
        новый_случай();
        в_меню();
        нажать(окна::Меню::Старт);
        нажать(окна::Ввод_данных::OK);
        нажать(окна::Итог::Выход);
        деньги_ = байты_файла("Money.dat");
        журнал_ = байты_файла("Result.dat");
        if (журнал_.empty()) провалить(QStringLiteral("сеанс не записан"));
        // Answers the dialog for a file to save into: given up.
        формы::установить_выбор_файла([](const QString&, const QString&) { return QString(); });
    }
    // The files go in after this call because it changes the working directory.
    новый_случай();
    записать_файл("Money.dat", деньги_);
    записать_файл("Result.dat", журнал_);
}

QWidget* Дороги::пройти(const Дорога& дорога, const QString& имя) {
    запустить();
    for (const окна::Кнопка* кнопка : дорога) нажать(*кнопка);
    QWidget* окно_ = открытое(имя);
    окно_->activateWindow();
    if (!QTest::qWaitForWindowActive(окно_))
        провалить(QStringLiteral("окно %1 не стало активным").arg(имя));
    return окно_;
}

// The window shown on top of the others: none of them is opened by a button in it.
QString Дороги::верхнее() const {
    const QStringList открыты = видимые();
    for (const QString& имя : открыты) {
        bool под_другим = false;
        for (const QString& другое : открыты) {
            if (другое == имя) continue;
            for (const окна::Кнопка* кнопка : строка_окна(другое).открывают) {
                // With the menu and a window opened from it both shown, that window's row names a
                // menu button, so the menu counts as underneath.
                под_другим = под_другим || (кнопка && кнопка->окно() == имя);
            }
        }
        if (!под_другим) return имя;
    }
    return {};
}

void Дороги::вернуться_в_меню() {
    // The check comes before each press, so the menu must be alone on screen after at most four
    // presses; a fifth ends in failure whatever it opens.
    for (int шаг = 0; шаг < 5; ++шаг) {
        if (видимые() == QStringList{окна::Меню::имя}) return;
        const QString верх = верхнее();
        if (верх.isEmpty())
            провалить(QStringLiteral("не видно, какое окно сверху: открыты %1")
                          .arg(видимые().join(", ")));
        const окна::Окно_программы& с = строка_окна(верх);
        const окна::Кнопка* кнопка = с.назад ? с.назад : с.по_enter;
        if (!кнопка) провалить(QStringLiteral("из окна %1 нет дороги назад").arg(с.имя));
        нажать(*кнопка);
    }
    провалить(QStringLiteral("меню не открылось; открыты %1").arg(видимые().join(", ")));
}

Итог_шага Дороги::итог() const {
    return {.видимые = видимые(),
            .сообщения = сообщения,
            .закончена = закончена(),
            .деньги = байты_файла("Money.dat"),
            .журнал = байты_файла("Result.dat"),
            .тарифы = байты_файла("Tariff.dat")};
}

QWidget* Дороги::в_фокусе(QWidget* окно) {
    QWidget* w = QApplication::focusWidget();
    // Focus is application-wide and may lie in another window, hence the comparison.
    return w && w->window() == окно ? w : окно;
}

// EXPECT rather than ASSERT lets one run report every part that differs.
void сравнить(const Итог_шага& получено, const Итог_шага& ожидалось) {
    EXPECT_EQ(получено.видимые, ожидалось.видимые);
    EXPECT_EQ(получено.сообщения, ожидалось.сообщения);
    EXPECT_EQ(получено.закончена, ожидалось.закончена);
    EXPECT_EQ(получено.деньги, ожидалось.деньги);
    EXPECT_EQ(получено.журнал, ожидалось.журнал);
    EXPECT_EQ(получено.тарифы, ожидалось.тарифы);
}

}  // namespace тест
