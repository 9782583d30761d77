#pragma once
// The window Диаграммы: the card over time, the days of the week, the tariff
// week. Its controls' names, and what the window is filled with.

#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "forms/control.h"
#include "report/charts.h"
#include "tariffs/week.h"

namespace окна::Диаграммы {

inline const QString имя = QStringLiteral("Диаграммы");
QWidget* создать();

// The three charts.
using Диаграмма = формы::Элемент_окна<QChartView>;
using Строка = формы::Элемент_окна<QLabel>;
inline const Диаграмма Остаток{имя, QStringLiteral("Диаграмма_остатка")};
inline const Диаграмма По_дням{имя, QStringLiteral("Диаграмма_дней")};
inline const Диаграмма Неделя{имя, QStringLiteral("Диаграмма_тарифов")};
// One line under each chart: the forecast or a note; the hours the balance buys
// or a note; where the tariff table looks mistyped.
inline const Строка Строка_остатка{имя, QStringLiteral("Строка_остатка")};
inline const Строка Строка_дней{имя, QStringLiteral("Строка_дней")};
inline const Строка Строка_часов{имя, QStringLiteral("Строка_часов")};
inline const Строка Строка_проверки{имя, QStringLiteral("Строка_проверки")};
inline const формы::Элемент_окна<QPushButton> Закрыть{имя, QStringLiteral("Закрыть")};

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
    диаграммы::Ход_остатка ход;
    диаграммы::По_дням по_дням;
    тарифы::Неделя неделя;
    // A line in place of a chart's figures where there is nothing to draw from
    // the log or from the tariff table (empty where there is).
    QString заметка_журнала;
    QString заметка_тарифов;
    // Money.dat and Result.dat were read (if only as missing): the balance is known.
    bool журнал_прочитан = true;
};

// Puts the figures into the charts of the loaded window.
void заполнить(QWidget* окно, const Содержание& с);

}  // namespace окна::Диаграммы
