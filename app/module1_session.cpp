// Accounting one session: the entry window, its check, the cost over the day's
// tariff intervals, the balance and the log, and the result window.

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include "app/module1.h"
#include "common/days.h"
#include "common/failure.h"
#include "common/numbers.h"
#include "app/state.h"
#include "session/cost.h"
#include "session/entry.h"
#include "session/record.h"
#include "store/files.h"
#include "windows/forms.h"
#include "windows/message.h"
#include "windows/windows.h"

namespace {

template <typename T>
T* элемент_окна(const QString& окно, const QString& имя) {
    T* э = формы::элемент<T>(окно, имя);
    if (!э) throw Сбой(сбой::Внутренняя_ошибка);
    return э;
}

QString текст_поля(const QString& имя) {
    return элемент_окна<QLineEdit>(окна::Ввод_данных, имя)->text();
}

// The entry window into the session variables, day first, then the start hour,
// the end hour, the start minute and the end minute. A time that cannot be read
// fails there: the variables read before it keep their new values, the rest
// their old ones.
void прочитать_ввод() {
    auto& м = Модуль1();
    м.День_сеанса =
        элемент_окна<QComboBox>(окна::Ввод_данных, QStringLiteral("День_недели"))->currentText();
    м.Час_начала = числа::в_single(текст_поля(QStringLiteral("час_нач")));
    м.Час_конца = числа::в_single(текст_поля(QStringLiteral("час_кон")));
    м.Мин_начала = числа::в_single(текст_поля(QStringLiteral("мин_нач")));
    м.Мин_конца = числа::в_single(текст_поля(QStringLiteral("мин_кон")));
}

сеанс::Ввод_сеанса ввод() {
    const auto& м = Модуль1();
    return {м.День_сеанса, м.Час_начала, м.Мин_начала, м.Час_конца, м.Мин_конца};
}

void очистить_интервалы() {
    auto& м = Модуль1();
    for (int k = 1; k <= 10; ++k) {
        м.Инт_начало[k] = 0;
        м.Инт_конец[k] = 0;
        м.Инт_тариф[k] = 0;
        м.Инт_время[k] = 0;
    }
}

// The ten intervals of the day that begins at record `база` of Tariff.dat.
сеанс::Интервалы тарифы_дня(int база) {
    хранилище::Файл_тарифов файл;
    const std::vector<Тип_тариф> записи = файл.читать_подряд(база, 10);
    файл.закрыть();
    сеанс::Интервалы интервалы;
    std::copy(записи.begin(), записи.end(), интервалы.begin());
    return интервалы;
}

void заполнить_итог(QWidget* итог) {
    const auto& м = Модуль1();
    const auto поставить = [итог](const char* имя, const QString& текст) {
        auto* поле = итог->findChild<QLineEdit*>(QString::fromUtf8(имя));
        if (!поле) throw Сбой(сбой::Внутренняя_ошибка);
        поле->setText(текст);
    };
    поставить("Часы", числа::текст(м.Время_сеанса));
    поставить("Тариф", числа::текст(м.Средний_тариф));
    поставить("Рубли", числа::текст(м.Деньги_сеанса));
    поставить("Осталось_денег", числа::текст(м.Остаток_денег));

    auto* список = итог->findChild<QComboBox*>(QStringLiteral("ИнтВремя1"));
    auto* модель = список ? qobject_cast<QStandardItemModel*>(список->model()) : nullptr;
    if (!модель) throw Сбой(сбой::Внутренняя_ошибка);
    модель->insertRow(модель->rowCount());
    модель->setColumnCount(5);
    for (int k = 1; k <= 10; ++k) {
        модель->insertRow(модель->rowCount());
        const QString ячейки[5] = {QString::number(k), числа::текст(м.Инт_начало[k]),
                                   числа::текст(м.Инт_конец[k]), числа::текст(м.Инт_время[k]),
                                   числа::текст(м.Инт_тариф[k])};
        for (int столбец = 0; столбец < 5; ++столбец) {
            модель->setItem(k - 1, столбец, new QStandardItem(ячейки[столбец]));
        }
    }
    // The rows are for the drop-down; the list's own field stays empty.
    список->setCurrentIndex(-1);
}

}  // namespace

void Показ_ввода_данных() {
    QWidget* окно = формы::загрузить(окна::Ввод_данных);
    auto* день = окно->findChild<QComboBox*>(QStringLiteral("День_недели"));
    if (!день) throw Сбой(сбой::Внутренняя_ошибка);
    const QString текст = день->currentText();
    for (const QString& название : дни::названия()) день->addItem(название);
    день->setEditText(текст);
    формы::показать(окна::Ввод_данных);
}

void Проверка_ввода() {
    под_защитой([] {
        прочитать_ввод();
        if (!сеанс::ввод_верен(ввод())) {
            формы::сообщить(QStringLiteral("Данные введены некорректно!"));
            return;
        }
        Расчет_сеанса();
    });
}

void Расчет_сеанса() {
    bool в_меню = false;
    под_защитой([&в_меню] {
        auto& м = Модуль1();
        прочитать_ввод();
        if (const auto номер = дни::номер_дня(м.День_сеанса)) {
            м.База_дня = static_cast<std::int16_t>(дни::база_дня(*номер));
        }
        очистить_интервалы();
        const сеанс::Интервалы интервалы = тарифы_дня(м.База_дня);
        for (int k = 1; k <= 10; ++k) {
            м.Инт_начало[k] = интервалы[k - 1].Начало;
            м.Инт_конец[k] = интервалы[k - 1].Конец;
            м.Инт_тариф[k] = интервалы[k - 1].Ставка;
        }
        const сеанс::Разбивка р = сеанс::разбить_сеанс(ввод(), интервалы);
        for (int k = 1; k <= 10; ++k) м.Инт_время[k] = р.время[k - 1];
        м.Сумма_денег = р.сумма_денег;
        м.Время_сеанса = р.время_сеанса;
        м.Средний_тариф = р.средний_тариф;
        м.Деньги_сеанса = р.деньги_сеанса;

        формы::выгрузить(окна::Ввод_данных);
        try {
            Учет_сеанса();
        } catch (const Сбой&) {
            // The entry window is gone by now. The menu waits hidden behind the
            // error message, so the program does not end for want of a window,
            // and comes up once the message is closed.
            формы::выгрузить(окна::Итог);
            формы::загрузить(окна::Меню);
            в_меню = true;
            throw;
        }
    });
    if (в_меню) Показ_меню();
}

void Учет_сеанса() {
    auto& м = Модуль1();
    {
        хранилище::Файл_денег деньги;
        м.Деньги = деньги.читать(1);
        м.Остаток_денег = сеанс::остаток_после(м.Деньги.Остаток, м.Деньги_сеанса);
        м.Номер_сеанса = м.Деньги.Число_сеансов;
        деньги.закрыть();
    }
    // A full log fails here, before either file is touched.
    м.Номер_сеанса = сеанс::следующий_номер(м.Номер_сеанса);
    м.Сеанс = сеанс::запись_сеанса(ввод(), м.Время_сеанса, м.Средний_тариф, м.Деньги_сеанса,
                                   м.Остаток_денег);
    {
        хранилище::Файл_сеансов сеансы;
        сеансы.писать(м.Номер_сеанса, м.Сеанс);
        сеансы.закрыть();
    }
    // The counter that makes the record visible goes to disk only after the record.
    {
        хранилище::Файл_денег деньги;
        м.Деньги = {м.Остаток_денег, м.Номер_сеанса};
        деньги.писать(1, м.Деньги);
        деньги.закрыть();
    }
    QWidget* итог = формы::загрузить(окна::Итог);
    заполнить_итог(итог);
    формы::показать(окна::Итог);
}

void Выход_из_итога() {
    очистить_интервалы();
    формы::выгрузить(окна::Итог);
    Показ_меню();
}
