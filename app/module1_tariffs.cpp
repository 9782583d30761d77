// The tariff editor's procedures: fill the editor from Tariff.dat, and save it
// back in one of the two modes.

#include "app/module1.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "store/files.h"
#include "tariffs/table.h"
#include "windows/tariffs.h"

namespace {

namespace Тарифы = окна::Тарифы;

// Tariff.dat's records 1 to 70 as the editor was filled from them.
std::vector<Тип_тариф>& загружены() {
    static std::vector<Тип_тариф> з;
    return з;
}

// Every box the mode reads is converted before the first record is written, so a
// box that does not convert leaves Tariff.dat as it was, not half old and half new.
void сохранить(тарифы::Режим режим) {
    // The box being converted; empty once every box has converted.
    QString поле_в_работе;
    const bool сохранено = под_защитой([режим, &поле_в_работе] {
        // Opened first, as always: a missing file is created even when a box fails.
        хранилище::Файл_тарифов файл;
        // The table as the file holds it now: days the user left alone are kept
        // as another program may have written them since the editor opened.
        const std::vector<Тип_тариф> сейчас = файл.читать_подряд(1, тарифы::записей);
        const Тарифы::Поля_тарифов& поля = Тарифы::поля();
        // The boxes are converted in the order they are asked for, each as soon as
        // it is read, so the box asked for last is the one a conversion failed on.
        const тарифы::Сохранение_недели сохранение = тарифы::записи_сохранения(
            режим, загружены(), сейчас, [&поля, &поле_в_работе](const QString& имя) {
                поле_в_работе.clear();
                const QString текст = поля[имя]->text();
                поле_в_работе = имя;
                return текст;
            });
        поле_в_работе.clear();
        // Records 1 to 70 in one write: a disk that fills up half way leaves the
        // old table, not a week of new days followed by old ones.
        файл.писать_подряд(1, сохранение.записи);
        файл.закрыть();
        формы::выгрузить(окна::Тарифы::имя);
        Показ_меню();
        if (const QString т = тарифы::текст_сохранения(сохранение); !т.isEmpty()) {
            формы::сообщить(т);
        }
    });
    // After the message the user sees which of the 210 boxes to mend.
    if (!сохранено && !поле_в_работе.isEmpty()) Тарифы::показать_поле(поле_в_работе);
}

}  // namespace

// No handler of its own: a file that cannot be read ends the program through the
// click guard of the menu command.
void Загрузка_тарифов() {
    хранилище::Файл_тарифов файл;
    const std::vector<Тип_тариф> записи = файл.читать_подряд(1, тарифы::записей);
    файл.закрыть();
    загружены() = записи;
    формы::загрузить(окна::Тарифы::имя);
    const Тарифы::Поля_тарифов& поля = Тарифы::поля();
    for (const auto& [имя, текст] : тарифы::тексты_полей(записи)) поля[имя]->setText(текст);
    формы::показать(окна::Тарифы::имя);
}

void Сохранение_тарифов() {
    сохранить(тарифы::Режим::По_дням);
}

void Сохранение_тарифов_будни() {
    сохранить(тарифы::Режим::Будни);
}
