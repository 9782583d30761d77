// The main menu: seven commands, one above the other.

#include "windows/menu.h"

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;

// The command the menu was last left by: the menu opens on it again, so that the
// user comes back to where they were. A run starts on the everyday command,
// never on the clearing.
QString& последняя_команда() {
    static QString команда = меню::Старт;
    return команда;
}

// Closes the menu for the working window of `команда`.
void уйти_по(const меню::Кнопка& команда) {
    последняя_команда() = команда;
    формы::выгрузить(Меню);
}

void Удаление1_Click() {
    формы::показать_над(Вопрос_удаление, Меню);
}

void Тарифы1_Click() {
    уйти_по(меню::Тарифы1);
    Загрузка_тарифов();
}

void Кредит_Click() {
    уйти_по(меню::Кредит);
    Показ_ввода_кредита();
}

void Старт_Click() {
    уйти_по(меню::Старт);
    Показ_ввода_данных();
}

void Отчет3_Click() {
    уйти_по(меню::Отчет3);
    Вывод_отчета();
}

void Вызов_справки_Click() {
    формы::показать_над(Справка, Меню);
}

void Выход1_Click() {
    формы::закончить_программу(0);
}

// Seven wide buttons are the whole window: their captions are set large.
формы::Элемент кнопка(const меню::Кнопка& имя, const char* надпись, const char* цвет, double верх,
                      void (*щелчок)()) {
    return {.вид = Вид::Кнопка,
            .имя = имя,
            .надпись = QString::fromUtf8(надпись),
            .место = {2.1, верх, 116.4, 14.8},
            .фон = QColor(цвет),
            .шрифт = {QString(), 12, true},
            .щелчок = щелчок};
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        .имя = Меню,
        .заголовок = QStringLiteral("Меню"),
        .ширина = 121.7,
        .высота = 120.7,
        .фон = QColor("#FFFFC0"),
        .элементы =
            {
                кнопка(меню::Удаление1, "Очистка базы данных", "#FF8080", 2.1, Удаление1_Click),
                кнопка(меню::Тарифы1, "Часовые тарифы", "#80FF80", 19.1, Тарифы1_Click),
                кнопка(меню::Кредит, "Стоимость карты", "#80FF80", 36.0, Кредит_Click),
                кнопка(меню::Старт, "Ввод времени работы", "#80FFFF", 52.9, Старт_Click),
                кнопка(меню::Отчет3, "Отчет", "#FFC080", 69.9, Отчет3_Click),
                кнопка(меню::Вызов_справки, "Справка", "#FFC080", 86.8, Вызов_справки_Click),
                кнопка(меню::Выход1, "Выход", "#FF8080", 103.7, Выход1_Click),
            },
        .описание = QStringLiteral("Главное меню: сеансы, тарифы, стоимость карты и отчет"),
    };
    return о;
}

}  // namespace

QWidget* создать_Меню() {
    QWidget* окно = формы::построить(таблица());
    // The first button of the window would have the focus: the clearing.
    const QString& команда = последняя_команда();
    for (const меню::Кнопка* кнопка :
         {&меню::Тарифы1, &меню::Кредит, &меню::Старт, &меню::Отчет3}) {
        if (кнопка->имя() == команда) кнопка->в(окно)->setFocus();
    }
    return окно;
}

namespace меню {

void начать_сначала() {
    последняя_команда() = Старт;
}

}  // namespace меню

}  // namespace окна
