// The card value entry and the clearing of the session log. Each save reads
// Money.dat again in the opening that writes it, and keeps what it does not
// change as the file holds it then.

#include "app/module1.h"
#include "app/state.h"
#include "card/card.h"
#include "common/numbers.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "store/codec.h"
#include "store/files.h"
#include "windows/card.h"

namespace имя = окна::Ввод_кредита;

namespace {

// Money.dat as the card value window was filled from it.
Тип_деньги& показано_в_окне() {
    static Тип_деньги д;
    return д;
}

bool одинаковы(const Тип_деньги& а, const Тип_деньги& б) {
    return хранилище::закодировать(а) == хранилище::закодировать(б);
}

}  // namespace

void Показ_ввода_кредита() {
    хранилище::Файл_денег файл;
    const Тип_деньги запись = файл.читать(1);
    файл.закрыть();

    Модуль1().Деньги = запись;
    Модуль1().Номер_сеанса = запись.Число_сеансов;
    Модуль1().Остаток_денег = запись.Остаток;
    показано_в_окне() = запись;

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
        // The counter is written back as the file holds it now: sessions another
        // program recorded while the window was open stay in the log.
        const Тип_деньги сейчас = файл.читать(1);
        // An unreadable value stops here, before anything is written.
        const float стоимость = числа::в_single(имя::Кредит2()->text());
        const Тип_деньги запись = карта::с_новой_стоимостью(стоимость, сейчас);
        файл.писать(1, запись);
        файл.закрыть();

        // Only a value that reached the disk becomes the balance this run knows.
        Модуль1().Деньги = запись;
        Модуль1().Номер_сеанса = запись.Число_сеансов;
        Модуль1().Остаток_денег = стоимость;

        формы::выгрузить(окна::Ввод_кредита::имя);
        Показ_меню();
        // The balance shown was not the one on the card by then.
        if (!одинаковы(сейчас, показано_в_окне())) {
            формы::сообщить(
                карта::стоимость_поверх_изменений(показано_в_окне(), сейчас, стоимость));
        }
    });
}

void Очистка_базы() {
    хранилище::Файл_денег файл;
    const Тип_деньги прежняя = файл.читать(1);
    // Money.dat that cannot be written, or whose balance is no number, is
    // reported as every save is, and the program goes on with the log as it
    // was; only a file that cannot even be read ends it.
    Тип_деньги запись;
    if (!под_защитой([&] {
            запись = карта::очищенная(прежняя);
            файл.писать(1, запись);
            файл.закрыть();
        })) {
        return;
    }

    Модуль1().Деньги = запись;
    Модуль1().Номер_сеанса = 0;
}
