/*
 * One static table tells how each window is made, opened and left, and the two lookups below read
 * it. One finds a row by exact name. The other climbs from a window through the first button of
 * each row until it meets a row that no button opens. The table holds no windows, only names,
 * maker functions and pointers to the button descriptions in the window headers, so reading it
 * creates nothing.
 */
#include "windows/windows.h"

#include <algorithm>

#include "app/charts_library.h"
#include "windows/card.h"
#include "windows/charts.h"
#include "windows/clear_question.h"
#include "windows/credits.h"
#include "windows/entry.h"
#include "windows/help.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/title.h"
#include "windows/undo_question.h"

namespace окна {

namespace {

using формы::Роль_окна;
using Клавиша = Клавиша_escape;

}  // namespace

std::span<const Окно_программы> все() {
    // Built at the first call and kept until the program ends, so the span and the row pointers
    // given out stay valid. The fields in a row must keep the order of their declaration, as C++
    // demands of designated initializers; one left out takes its default from the struct.
    static const Окно_программы окна[] = {
        {.имя = Титул::имя,
         .создать = Титул::создать,
         .снимок = "01-title",
         .по_enter = &Титул::Меню},
        {.имя = Меню::имя,
         .создать = Меню::создать,
         .снимок = "02-menu",
         .открывают = {&Титул::Меню},
         .по_enter = &Меню::Старт},
        {.имя = Тарифы::имя,
         .создать = Тарифы::создать,
         .снимок = "03-tariffs",
         .открывают = {&Меню::Тарифы1},
         .фокус_на_команде = true,
         .назад = &Тарифы::Продолжение},
        {.имя = Ввод_кредита::имя,
         .создать = Ввод_кредита::создать,
         .снимок = "04-card",
         .открывают = {&Меню::Кредит},
         .фокус_на_команде = true,
         .назад = &Ввод_кредита::нет,
         .по_escape = Клавиша::Назад,
         .по_enter = &Ввод_кредита::да},
        // Left forward only, by an accepted entry.
        {.имя = Ввод_данных::имя,
         .создать = Ввод_данных::создать,
         .снимок = "05-entry",
         .открывают = {&Меню::Старт},
         .фокус_на_команде = true,
         .по_enter = &Ввод_данных::OK},
        {.имя = Итог::имя,
         .создать = Итог::создать,
         .снимок = "06-result",
         .открывают = {&Ввод_данных::OK},
         .назад = &Итог::Выход,
         .по_enter = &Итог::Выход},
        {.имя = Отчет11::имя,
         .создать = Отчет11::создать,
         .снимок = "07-report",
         .открывают = {&Меню::Отчет3},
         .фокус_на_команде = true,
         .назад = &Отчет11::Возврат,
         .по_escape = Клавиша::Назад,
         .по_enter = &Отчет11::Возврат},
        // A question over the menu.
        {.имя = Вопрос_удаление::имя,
         .создать = Вопрос_удаление::создать,
         .роль = Роль_окна::Диалог,
         .снимок = "08-clear-question",
         .открывают = {&Меню::Удаление1},
         .назад = &Вопрос_удаление::нет2,
         .по_escape = Клавиша::Назад,
         .по_enter = &Вопрос_удаление::нет2},
        // Over any of its three callers; it opens on its text, where Enter does nothing.
        {.имя = Справка::имя,
         .создать = Справка::создать,
         .снимок = "09-help",
         .открывают = {&Меню::Вызов_справки, &Ввод_данных::CommandButton1, &Итог::CommandButton3},
         .назад = &Справка::Выход_справка,
         .по_escape = Клавиша::Назад},
        // Nothing in it takes the focus: a screen reader says its text with its caption.
        {.имя = Права::имя,
         .создать = Права::создать,
         .роль = Роль_окна::Диалог,
         .снимок = "10-credits",
         .открывают = {&Ввод_данных::Фигу_вам, &Итог::CommandButton2},
         .по_escape = Клавиша::Закрывает},
        // A question over the report, before the last session is taken back.
        {.имя = Вопрос_отмена::имя,
         .создать = Вопрос_отмена::создать,
         .роль = Роль_окна::Диалог,
         .снимок = "12-undo-question",
         .открывают = {&Отчет11::ОтменаСеанса},
         .назад = &Вопрос_отмена::Нет,
         .по_escape = Клавиша::Назад,
         .по_enter = &Вопрос_отмена::Нет},
        // Made by the charts library, loaded at the window's first opening.
        {.имя = Диаграммы::имя,
         .создать = библиотека_диаграмм::создать_окно,
         .снимок = "11-charts",
         .открывают = {&Отчет11::Диаграмма},
         .назад = &Диаграммы::Закрыть,
         .по_escape = Клавиша::Назад,
         .по_enter = &Диаграммы::Закрыть},
    };
    return окна;
}

// Compares names exactly, case included, and gives the first match; a second row of the same name
// would never be found. The pointer leads into the static table, so the caller must not delete it.
const Окно_программы* строка(const QString& имя) {
    for (const Окно_программы& о : все()) {
        if (о.имя == имя) return &о;
    }
    return nullptr;
}

// For Вопрос_отмена the walk collects ОтменаСеанса, Отчет3 and the title's Меню, then stops at
// Титул, whose row has no opener. Reversed, they stand in the order they are pressed.
std::vector<const Кнопка*> дорога(const QString& имя) {
    std::vector<const Кнопка*> путь;
    QString куда = имя;
    // Walked backwards, from the window to the start; no road is longer than the list.
    for (std::size_t шаг = 0; шаг <= все().size(); ++шаг) {
        const Окно_программы* о = строка(куда);
        // An unknown name drops even the buttons already collected, since half a road would not
        // start at the title.
        if (!о) return {};
        // Only the first opener counts: Справка has three, yet its road goes through
        // Меню::Вызов_справки. Changing their order in a row changes the road.
        const Кнопка* кнопка = о->открывают[0];
        if (!кнопка) {
            std::reverse(путь.begin(), путь.end());
            return путь;
        }
        путь.push_back(кнопка);
        // The next turn looks up the window this button stands in, one step nearer the start.
        куда = кнопка->окно();
    }
    // Reached only when the openers run in a circle: with 12 rows the loop has 13 turns, and a
    // road without repeats ends within 12.
    return {};
}

}  // namespace окна
