#pragma once
// The window Диаграммы: the card over time, the days of the week, the tariff
// week. Its controls' names, and what the window is filled with.

#include <QString>

#include "report/charts.h"
#include "tariffs/week.h"

class QWidget;

namespace окна::диаграммы {

// The three charts.
inline const QString Остаток = QStringLiteral("Диаграмма_остатка");
inline const QString По_дням = QStringLiteral("Диаграмма_дней");
inline const QString Неделя = QStringLiteral("Диаграмма_тарифов");
// One line under each chart: the forecast or a note; the hours the balance buys
// or a note; where the tariff table looks mistyped.
inline const QString Строка_остатка = QStringLiteral("Строка_остатка");
inline const QString Строка_дней = QStringLiteral("Строка_дней");
inline const QString Строка_часов = QStringLiteral("Строка_часов");
inline const QString Строка_проверки = QStringLiteral("Строка_проверки");
inline const QString Закрыть = QStringLiteral("Закрыть");

// Names of the series, for the tests that look at what is drawn.
inline const QString Линия_остатка = QStringLiteral("остаток после сеанса");
inline const QString Остаток_сейчас = QStringLiteral("остаток сейчас");
inline const QString Линия_прогноза = QStringLiteral("прогноз");
inline const QString Ниже_нуля = QStringLiteral("ниже нуля");
inline const QString Деньги_по_дням = QStringLiteral("Деньги, руб");
inline const QString Часы_по_дням = QStringLiteral("Часы");

struct Содержание {
    int сеансов = 0;    // listed in the report
    float остаток = 0;  // stored in Money.dat
    ::диаграммы::Ход_остатка ход;
    ::диаграммы::По_дням по_дням;
    тарифы::Неделя неделя;
    // A line in place of a chart's figures where there is nothing to draw from
    // the log or from the tariff table (empty where there is).
    QString заметка_журнала;
    QString заметка_тарифов;
};

// Puts the figures into the charts of the loaded window.
void заполнить(QWidget* окно, const Содержание& с);

}  // namespace окна::диаграммы
