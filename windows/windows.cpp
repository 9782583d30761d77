#include "windows/windows.h"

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

}  // namespace

std::span<const Окно_программы> все() {
    static const Окно_программы окна[] = {
        {.имя = Титул::имя, .создать = Титул::создать, .снимок = "01-title"},
        {.имя = Меню::имя, .создать = Меню::создать, .снимок = "02-menu"},
        {.имя = Тарифы::имя, .создать = Тарифы::создать, .снимок = "03-tariffs"},
        {.имя = Ввод_кредита::имя, .создать = Ввод_кредита::создать, .снимок = "04-card"},
        {.имя = Ввод_данных::имя, .создать = Ввод_данных::создать, .снимок = "05-entry"},
        {.имя = Итог::имя, .создать = Итог::создать, .снимок = "06-result"},
        {.имя = Отчет11::имя, .создать = Отчет11::создать, .снимок = "07-report"},
        // A question over the menu.
        {.имя = Вопрос_удаление::имя,
         .создать = Вопрос_удаление::создать,
         .роль = Роль_окна::Диалог,
         .снимок = "08-clear-question"},
        {.имя = Справка::имя, .создать = Справка::создать, .снимок = "09-help"},
        // Nothing in it takes the focus: a screen reader says its text with its caption.
        {.имя = Права::имя,
         .создать = Права::создать,
         .роль = Роль_окна::Диалог,
         .снимок = "10-credits"},
        // A question over the report, before the last session is taken back.
        {.имя = Вопрос_отмена::имя,
         .создать = Вопрос_отмена::создать,
         .роль = Роль_окна::Диалог,
         .снимок = "12-undo-question"},
        // Made by the charts library, loaded at the window's first opening.
        {.имя = Диаграммы::имя,
         .создать = библиотека_диаграмм::создать_окно,
         .снимок = "11-charts"},
    };
    return окна;
}

}  // namespace окна
