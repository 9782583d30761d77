// The card value entry, the clearing of the session log and the taking back of
// its last session.

#include "app/module1.h"
#include "app/state.h"
#include "card/card.h"
#include "common/numbers.h"
#include "forms/forms.h"
#include "store/files.h"
#include "windows/card.h"
#include "windows/charts.h"
#include "windows/report.h"
#include "windows/undo_question.h"

namespace имя = окна::Ввод_кредита;

void Показ_ввода_кредита() {
    хранилище::Файл_денег файл;
    const Тип_деньги запись = файл.читать(1);
    файл.закрыть();

    Модуль1().Деньги = запись;
    Модуль1().Номер_сеанса = запись.Число_сеансов;
    Модуль1().Остаток_денег = запись.Остаток;

    формы::загрузить(окна::Ввод_кредита::имя);
    // The box shows what is left on the card now, not the value entered last time.
    QLineEdit* поле = имя::Кредит2();
    поле->setText(числа::текст(запись.Остаток));
    // Entering a value replaces the balance, so the shown one is ready to be typed over.
    поле->selectAll();
    формы::показать(окна::Ввод_кредита::имя);
}

void Сохранение_кредита() {
    под_защитой([] {
        // Opened before the text is read, as every save does: a missing file is
        // created even when the value is refused.
        хранилище::Файл_денег файл;
        // An unreadable value stops here, before anything is written.
        const float стоимость = числа::в_single(имя::Кредит2()->text());
        const Тип_деньги запись = карта::с_новой_стоимостью(стоимость, Модуль1().Номер_сеанса);
        файл.писать(1, запись);
        файл.закрыть();

        // Only a value that reached the disk becomes the balance this run knows.
        Модуль1().Деньги = запись;
        Модуль1().Остаток_денег = стоимость;

        формы::выгрузить(окна::Ввод_кредита::имя);
        Показ_меню();
    });
}

void Очистка_базы() {
    хранилище::Файл_денег файл;
    const Тип_деньги запись = карта::очищенная(файл.читать(1));
    // Money.dat that cannot be written is reported as every save is, and the
    // program goes on with the log as it was; only a file that cannot even be
    // read ends it.
    if (!под_защитой([&] {
            файл.писать(1, запись);
            файл.закрыть();
        })) {
        return;
    }

    Модуль1().Деньги = запись;
    Модуль1().Номер_сеанса = 0;
}

namespace {

// Money.dat, the record of the last session it counts, and what taking that
// session back would make of Money.dat; each file opened and closed in turn.
struct Последний_сеанс {
    Тип_деньги деньги;
    Тип_сеанс сеанс;
    карта::Отмена_сеанса отмена;
    bool есть() const { return деньги.Число_сеансов >= 1; }
};

Последний_сеанс прочитать_последний() {
    Последний_сеанс п;
    {
        хранилище::Файл_денег деньги;
        п.деньги = деньги.читать(1);
        деньги.закрыть();
    }
    if (!п.есть()) return п;
    {
        хранилище::Файл_сеансов сеансы;
        п.сеанс = сеансы.читать(п.деньги.Число_сеансов);
        сеансы.закрыть();
    }
    п.отмена = карта::без_последнего_сеанса(п.деньги, п.сеанс);
    return п;
}

}  // namespace

void Вопрос_об_отмене() {
    под_защитой([] {
        const Последний_сеанс п = прочитать_последний();
        if (!п.есть()) return;
        окна::Вопрос_отмена::задать(
            карта::вопрос_об_отмене(п.деньги.Число_сеансов, п.сеанс, п.деньги.Остаток, п.отмена));
        формы::показать_над(окна::Вопрос_отмена::имя, окна::Отчет11::имя);
    });
}

void Отмена_сеанса() {
    const bool отменен = под_защитой([] {
        const Последний_сеанс п = прочитать_последний();
        if (!п.есть()) return;
        // Result.dat is not written: the record stays past the lowered counter,
        // unseen, as after a session whose counter was never raised.
        хранилище::Файл_денег файл;
        файл.писать(1, п.отмена.деньги);
        файл.закрыть();

        Модуль1().Деньги = п.отмена.деньги;
        Модуль1().Номер_сеанса = п.отмена.деньги.Число_сеансов;
        Модуль1().Остаток_денег = п.отмена.деньги.Остаток;
    });
    if (!отменен) return;
    Отчет_без_последнего_сеанса();
    // Charts left open over the report would show the session still there.
    if (формы::найти(окна::Диаграммы::имя)) {
        Вывод_диаграмм();
        формы::показать(окна::Отчет11::имя);
    }
}
