// Accounting one session: the entry window, its check, the cost over the day's
// tariff intervals, the balance and the log, and the result window.

#include <QStandardItemModel>

#include "app/module1.h"
#include "app/state.h"
#include "common/days.h"
#include "common/failure.h"
#include "common/numbers.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "session/cost.h"
#include "session/entry.h"
#include "session/record.h"
#include "store/codec.h"
#include "store/files.h"
#include "windows/entry.h"
#include "windows/result.h"

namespace {

namespace Ввод_данных = окна::Ввод_данных;
namespace Итог = окна::Итог;

float число_поля(const формы::Элемент_окна<QLineEdit>& поле) {
    return числа::в_single(поле()->text());
}

// The entry window into the session variables, day first, then the start hour,
// the end hour, the start minute and the end minute. A time that cannot be read
// fails there: the variables read before it keep their new values, the rest
// their old ones.
void прочитать_ввод() {
    auto& м = Модуль1();
    м.День_сеанса = Ввод_данных::День_недели()->currentText();
    м.Час_начала = число_поля(Ввод_данных::час_нач);
    м.Час_конца = число_поля(Ввод_данных::час_кон);
    м.Мин_начала = число_поля(Ввод_данных::мин_нач);
    м.Мин_конца = число_поля(Ввод_данных::мин_кон);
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

void заполнить_итог() {
    const auto& м = Модуль1();
    Итог::Часы()->setText(числа::текст(м.Время_сеанса));
    Итог::Тариф()->setText(числа::текст(м.Средний_тариф));
    Итог::Рубли()->setText(числа::текст(м.Деньги_сеанса));
    Итог::Осталось_денег()->setText(числа::текст(м.Остаток_денег));

    QComboBox* список = Итог::ИнтВремя1();
    auto* модель = qobject_cast<QStandardItemModel*>(список->model());
    if (!модель) формы::нет_элемента(окна::Итог::имя, Итог::ИнтВремя1);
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

// The day's number gives its ten records of Tariff.dat; a day that is none of the
// seven (never accepted by the check) keeps the base found last.
void найти_базу_дня() {
    auto& м = Модуль1();
    if (const auto номер = дни::номер_дня(м.День_сеанса)) {
        м.База_дня = static_cast<std::int16_t>(дни::база_дня(*номер));
    }
}

// The session over the day's intervals: the intervals, the hours in each, the
// totals.
void разбить_по_интервалам() {
    auto& м = Модуль1();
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
}

// What slot n of Result.dat held before a session was written there, in the
// file as it was opened.
struct Прежний_слот {
    хранилище::Отпечаток_файла файл;
    std::vector<std::uint8_t> байты;
};

Прежний_слот записать_сеанс(int n, const Тип_сеанс& сеанс) {
    хранилище::Файл_записей журнал(хранилище::имя_сеансов, хранилище::длина_сеанс,
                                   хранилище::Способ_записи::На_месте);
    Прежний_слот п{журнал.отпечаток(), {}};
    журнал.читать_подряд(n, 1, п.байты);
    журнал.писать(n, хранилище::закодировать(сеанс));
    журнал.закрыть();
    return п;
}

// Slot n back as it was, where another program replaced Money.dat meanwhile: its
// counter may count the slot, which then holds its own session. Only in the very
// file written, and only a slot that lay inside it (one past its end no counter
// of that file reaches).
void вернуть_слот(int n, const Прежний_слот& п) {
    const std::int64_t начало = static_cast<std::int64_t>(n - 1) * хранилище::длина_сеанс;
    if (начало >= п.файл.размер) return;
    хранилище::Файл_записей журнал(хранилище::имя_сеансов, хранилище::длина_сеанс,
                                   хранилище::Способ_записи::На_месте);
    const хранилище::Отпечаток_файла сейчас = журнал.отпечаток();
    if (сейчас.устройство == п.файл.устройство && сейчас.узел == п.файл.узел) {
        журнал.писать(n, п.байты);
    }
    журнал.закрыть();
}

}  // namespace

void Показ_ввода_данных() {
    формы::загрузить(окна::Ввод_данных::имя);
    QComboBox* день = Ввод_данных::День_недели();
    const QString текст = день->currentText();
    for (const QString& название : дни::названия()) день->addItem(название);
    день->setEditText(текст);
    формы::показать(окна::Ввод_данных::имя);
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
    // A failure while calculating leaves the entry window open for correction.
    const bool рассчитан = под_защитой([] {
        прочитать_ввод();
        найти_базу_дня();
        разбить_по_интервалам();
    });
    if (!рассчитан) return;
    формы::выгрузить(окна::Ввод_данных::имя);
    // A failure while recording has no window left to go on from: once its message
    // is read, the menu. A result window it left half filled is not kept.
    if (!под_защитой(Учет_сеанса)) {
        формы::выгрузить(окна::Итог::имя);
        Показ_меню();
    }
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
    const Прежний_слот прежний = записать_сеанс(м.Номер_сеанса, м.Сеанс);
    // The counter that makes the record visible goes to disk only after the record,
    // in an opening that finds Money.dat as the session was accounted from it.
    {
        хранилище::Файл_денег деньги;
        const Тип_деньги сейчас = деньги.читать(1);
        if (!сеанс::деньги_те_же(м.Деньги, сейчас)) {
            деньги.закрыть();
            вернуть_слот(м.Номер_сеанса, прежний);
            сеанс::деньги_изменились();
        }
        м.Деньги = {м.Остаток_денег, м.Номер_сеанса};
        деньги.писать(1, м.Деньги);
        деньги.закрыть();
    }
    формы::загрузить(окна::Итог::имя);
    заполнить_итог();
    формы::показать(окна::Итог::имя);
}

void Выход_из_итога() {
    очистить_интервалы();
    формы::выгрузить(окна::Итог::имя);
    Показ_меню();
}
