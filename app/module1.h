#pragma once
// The code module: the procedures the windows call. They take no arguments and
// return nothing; they read the controls, call the logic of the plain folders,
// read and write the data files, and fill and show the windows. Their shared
// variables are the module state (app/state.h).

#include <functional>

// Runs `шаги` under the common error handler of the guarded procedures: a failure
// builds Сообщение_об_ошибке, shows it once and ends the steps. True when the
// steps ran to their end, false after a failure's message.
bool под_защитой(const std::function<void()>& шаги);

void Показ_меню();

void Показ_ввода_данных();
void Проверка_ввода();
void Расчет_сеанса();
void Учет_сеанса();
void Выход_из_итога();

void Загрузка_тарифов();
void Сохранение_тарифов();
void Сохранение_тарифов_будни();

void Показ_ввода_кредита();
void Сохранение_кредита();
void Очистка_базы();

void Вывод_отчета();
// The report window, open, lists one session fewer: the last one was taken back.
void Отчет_без_последнего_сеанса();
void Вопрос_об_отмене();
void Отмена_сеанса();
void Сохранение_отчета();
void Вывод_диаграмм();
