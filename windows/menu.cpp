// The main menu: seven commands, one above the other.

#include "windows/menu.h"

#include "app/module1.h"
#include "forms/forms.h"
#include "windows/clear_question.h"
#include "windows/help.h"
#include "windows/windows.h"

namespace окна::Меню {

namespace {

using формы::Вид;

// The command the menu was last left by: the menu opens on it again, so that the
// user comes back to where they were. A run starts on the everyday command,
// never on the clearing, and the end of a run forgets it.
QString& последняя_команда() {
    static QString команда = [] {
        формы::забывать_при_окончании([] { начать_сначала(); });
        return QString(Старт);
    }();
    return команда;
}

// Closes the menu for the working window of `команда`.
void уйти_по(const Кнопка& команда) {
    последняя_команда() = команда;
    формы::выгрузить(имя);
}

void Удаление1_Click() {
    формы::показать_над(Вопрос_удаление::имя, имя);
}

void Тарифы1_Click() {
    уйти_по(Тарифы1);
    Загрузка_тарифов();
}

void Кредит_Click() {
    уйти_по(Кредит);
    Показ_ввода_кредита();
}

void Старт_Click() {
    уйти_по(Старт);
    Показ_ввода_данных();
}

void Отчет3_Click() {
    уйти_по(Отчет3);
    Вывод_отчета();
}

void Вызов_справки_Click() {
    формы::показать_над(Справка::имя, имя);
}

void Выход1_Click() {
    формы::закончить_программу(0);
}

// Seven wide buttons are the whole window: their captions are set large.
формы::Элемент кнопка(const Кнопка& имя, const char* надпись, const char* цвет, double верх,
                      void (*щелчок)()) {
    return {.вид = Вид::Кнопка,
            .имя = имя,
            .надпись = QString::fromUtf8(надпись),
            .место = {2.1, верх, 116.4, 14.8},
            .фон = QColor(цвет),
            .шрифт = {.пунктов = 12, .жирный = true},
            .щелчок = щелчок};
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Меню"),
        .ширина = 121.7,
        .высота = 120.7,
        .фон = QColor("#FFFFC0"),
        .элементы =
            {
                кнопка(Удаление1, "Очистка базы данных", "#FF8080", 2.1, Удаление1_Click),
                кнопка(Тарифы1, "Часовые тарифы", "#80FF80", 19.1, Тарифы1_Click),
                кнопка(Кредит, "Стоимость карты", "#80FF80", 36.0, Кредит_Click),
                кнопка(Старт, "Ввод времени работы", "#80FFFF", 52.9, Старт_Click),
                кнопка(Отчет3, "Отчет", "#FFC080", 69.9, Отчет3_Click),
                кнопка(Вызов_справки, "Справка", "#FFC080", 86.8, Вызов_справки_Click),
                кнопка(Выход1, "Выход", "#FF8080", 103.7, Выход1_Click),
            },
        .описание = QStringLiteral("Главное меню: сеансы, тарифы, стоимость карты и отчет"),
    };
    return о;
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    // The first button of the window would have the focus: the clearing. The
    // commands the focus comes back to are those of the windows whose rows say so.
    const QString& команда = последняя_команда();
    for (const Окно_программы& о : все()) {
        if (!о.фокус_на_команде) continue;
        for (const Кнопка* кнопка : о.открывают) {
            if (кнопка && кнопка->окно() == имя && кнопка->имя() == команда)
                кнопка->в(окно)->setFocus();
        }
    }
    return окно;
}

void начать_сначала() {
    последняя_команда() = Старт;
}

}  // namespace окна::Меню
