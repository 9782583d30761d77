// The tariff editor's procedures: fill the editor from Tariff.dat, and save it
// back in one of the two modes.

#include <QHash>
#include <QLineEdit>

#include "app/module1.h"
#include "common/failure.h"
#include "store/files.h"
#include "tariffs/table.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace {

// The editor's boxes by name, gathered in one walk over the window: asking the
// window for each of its 210 boxes in turn walks it 210 times.
class Поля_тарифов {
public:
    Поля_тарифов() {
        QWidget* окно = формы::найти(окна::Тарифы);
        if (!окно) throw Сбой(сбой::Внутренняя_ошибка);
        const auto поля = окно->findChildren<QLineEdit*>();
        по_имени_.reserve(поля.size());
        for (QLineEdit* поле : поля) {
            if (!по_имени_.contains(поле->objectName())) по_имени_.insert(поле->objectName(), поле);
        }
    }
    QLineEdit* operator[](const QString& имя) const {
        QLineEdit* поле = по_имени_.value(имя);
        if (!поле) throw Сбой(сбой::Внутренняя_ошибка);
        return поле;
    }

private:
    QHash<QString, QLineEdit*> по_имени_;
};

// Every box the mode reads is converted before the first record is written, so a
// box that does not convert leaves Tariff.dat as it was, not half old and half new.
void сохранить(тарифы::Режим режим) {
    под_защитой([режим] {
        // Opened first, as always: a missing file is created even when a box fails.
        хранилище::Файл_тарифов файл;
        const Поля_тарифов поля;
        const std::vector<Тип_тариф> записи = тарифы::записи_из_полей(
            режим, [&поля](const QString& имя) { return поля[имя]->text(); });
        // Records 1 to 70 in one write: a disk that fills up half way leaves the
        // old table, not a week of new days followed by old ones.
        файл.писать_подряд(1, записи);
        файл.закрыть();
        формы::выгрузить(окна::Тарифы);
        Показ_меню();
    });
}

}  // namespace

// No handler of its own: a file that cannot be read ends the program through the
// click guard of the menu command.
void Загрузка_тарифов() {
    хранилище::Файл_тарифов файл;
    const std::vector<Тип_тариф> записи = файл.читать_подряд(1, тарифы::записей);
    файл.закрыть();
    формы::загрузить(окна::Тарифы);
    const Поля_тарифов поля;
    for (const auto& [имя, текст] : тарифы::тексты_полей(записи)) поля[имя]->setText(текст);
    формы::показать(окна::Тарифы);
}

void Сохранение_тарифов() {
    сохранить(тарифы::Режим::По_дням);
}

void Сохранение_тарифов_будни() {
    сохранить(тарифы::Режим::Будни);
}
