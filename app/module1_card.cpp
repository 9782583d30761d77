// The card value entry and the clearing of the session log.

#include "app/module1.h"
#include "app/state.h"
#include "card/card.h"
#include "common/numbers.h"
#include "store/files.h"
#include "windows/card.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace к = окна::ввод_кредита;

void Показ_ввода_кредита() {
    хранилище::Файл_денег файл;
    const Тип_деньги запись = файл.читать(1);
    файл.закрыть();

    Модуль1().Деньги = запись;
    Модуль1().Номер_сеанса = запись.Число_сеансов;
    Модуль1().Остаток_денег = запись.Остаток;

    формы::загрузить(окна::Ввод_кредита);
    // The box shows what is left on the card now, not the value entered last time.
    QLineEdit* поле = к::Кредит2();
    поле->setText(числа::текст(запись.Остаток));
    // Entering a value replaces the balance, so the shown one is ready to be typed over.
    поле->selectAll();
    формы::показать(окна::Ввод_кредита);
}

void Сохранение_кредита() {
    под_защитой([] {
        // Opened before the text is read, as every save does: a missing file is
        // created even when the value is refused.
        хранилище::Файл_денег файл;
        // An unreadable value stops here, before anything is written.
        const float стоимость = числа::в_single(к::Кредит2()->text());
        const Тип_деньги запись = карта::с_новой_стоимостью(стоимость, Модуль1().Номер_сеанса);
        файл.писать(1, запись);
        файл.закрыть();

        // Only a value that reached the disk becomes the balance this run knows.
        Модуль1().Деньги = запись;
        Модуль1().Остаток_денег = стоимость;

        формы::выгрузить(окна::Ввод_кредита);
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
