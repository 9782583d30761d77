#pragma once
// The program's windows: each unit of this folder holds one window's table of
// controls and its click handlers, and offers a maker for the forms layer; its
// header names the window's controls for the code module and the tests.

#include <QString>

class QWidget;

namespace окна {

inline const QString Титул = QStringLiteral("Титул");
inline const QString Меню = QStringLiteral("Меню");
inline const QString Ввод_данных = QStringLiteral("Ввод_данных");
inline const QString Итог = QStringLiteral("Итог");
inline const QString Тарифы = QStringLiteral("Тарифы");
inline const QString Ввод_кредита = QStringLiteral("Ввод_кредита");
inline const QString Вопрос_удаление = QStringLiteral("Вопрос_удаление");
inline const QString Вопрос_отмена = QStringLiteral("Вопрос_отмена");
inline const QString Отчет11 = QStringLiteral("Отчет11");
inline const QString Справка = QStringLiteral("Справка");
inline const QString Права = QStringLiteral("Права");
inline const QString Диаграммы = QStringLiteral("Диаграммы");

QWidget* создать_Титул();
QWidget* создать_Меню();
QWidget* создать_Ввод_данных();
QWidget* создать_Итог();
QWidget* создать_Тарифы();
QWidget* создать_Ввод_кредита();
QWidget* создать_Вопрос_удаление();
QWidget* создать_Вопрос_отмена();
QWidget* создать_Отчет11();
QWidget* создать_Справка();
QWidget* создать_Права();
QWidget* создать_Диаграммы();

// The program's icon, the same on every window.
const class QIcon& значок();

}  // namespace окна
