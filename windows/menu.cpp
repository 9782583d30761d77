// The main menu: seven commands, one above the other.

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;

формы::Элемент кнопка(const char* имя, const char* надпись, const char* цвет, double верх) {
    // Seven wide buttons are the whole window: their captions are set large.
    return {Вид::Кнопка,
            QString::fromUtf8(имя),
            QString::fromUtf8(надпись),
            {2.1, верх, 116.4, 14.8},
            QColor(цвет),
            {},
            {QString(), 12, true}};
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        Меню,
        QStringLiteral("Меню"),
        121.7,
        120.7,
        QColor("#FFFFC0"),
        {
            кнопка("Удаление1", "Очистка базы данных", "#FF8080", 2.1),
            кнопка("Тарифы1", "Часовые тарифы", "#80FF80", 19.1),
            кнопка("Кредит", "Стоимость карты", "#80FF80", 36.0),
            кнопка("Старт", "Ввод времени работы", "#80FFFF", 52.9),
            кнопка("Отчет3", "Отчет", "#FFC080", 69.9),
            кнопка("Вызов_справки", "Справка", "#FFC080", 86.8),
            кнопка("Выход1", "Выход", "#FF8080", 103.7),
        },
    };
    return о;
}

void Удаление1_Click() { формы::показать(Вопрос_удаление); }

void Тарифы1_Click() {
    формы::выгрузить(Меню);
    Загрузка_тарифов();
}

void Кредит_Click() {
    формы::выгрузить(Меню);
    Показ_ввода_кредита();
}

void Старт_Click() {
    формы::выгрузить(Меню);
    Показ_ввода_данных();
}

void Отчет3_Click() {
    формы::выгрузить(Меню);
    Вывод_отчета();
}

void Вызов_справки_Click() { формы::показать(Справка); }

void Выход1_Click() { формы::закончить_программу(0); }

}  // namespace

QWidget* создать_Меню() {
    QWidget* окно = формы::построить(таблица());
    формы::по_щелчку(окно, QStringLiteral("Удаление1"), Удаление1_Click);
    формы::по_щелчку(окно, QStringLiteral("Тарифы1"), Тарифы1_Click);
    формы::по_щелчку(окно, QStringLiteral("Кредит"), Кредит_Click);
    формы::по_щелчку(окно, QStringLiteral("Старт"), Старт_Click);
    формы::по_щелчку(окно, QStringLiteral("Отчет3"), Отчет3_Click);
    формы::по_щелчку(окно, QStringLiteral("Вызов_справки"), Вызов_справки_Click);
    формы::по_щелчку(окно, QStringLiteral("Выход1"), Выход1_Click);
    return окно;
}

}  // namespace окна
