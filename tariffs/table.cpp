/*
 * Converts between the week's tariff records and the texts of the boxes that show them, and
 * settles what a save writes when the file has changed since the editor was filled. Both
 * directions get box names from поля_записи, so a name built from day, column and row is the only
 * link between a box and its record. Box texts come in through the `текст` callback, and nothing
 * here writes a file. записи_сохранения weighs the records loaded, the records in the file now and
 * the boxes, and текст_сохранения words the lists of days it returns.
 */
#include "tariffs/table.h"

#include <map>

#include "common/days.h"
#include "common/numbers.h"
#include "store/codec.h"

namespace тарифы {

namespace {

Тип_тариф запись_из_полей(int запись, Режим режим,
                          const std::function<QString(const QString&)>& текст) {
    const auto поля = поля_записи(запись, режим);
    Тип_тариф з;
    з.Начало = числа::в_single(текст(поля[0]));
    з.Конец = числа::в_single(текст(поля[1]));
    з.Ставка = числа::в_single(текст(поля[2]));
    return з;
}

// Record r (from 1), a zero record past the end.
Тип_тариф запись_из(const std::vector<Тип_тариф>& записи, int r) {
    // For r = 0 the cast wraps to a huge index, so the one bound check gives a zero record there
    // too.
    const auto i = static_cast<std::size_t>(r - 1);
    return i < записи.size() ? записи[i] : Тип_тариф{};
}

// The same ten records of a day, byte for byte (a NaN rate equals itself).
bool день_тот_же(const std::vector<Тип_тариф>& а, const std::vector<Тип_тариф>& б, int день) {
    for (int ряд = 1; ряд <= рядов; ++ряд) {
        const int r = номер_записи(день, ряд);
        if (хранилище::закодировать(запись_из(а, r)) != хранилище::закодировать(запись_из(б, r))) {
            return false;
        }
    }
    return true;
}

const QString& часть(Столбец столбец) {
    // The enum value is the index, so this order must stay that of Столбец.
    static const std::array<QString, 3> части = {QStringLiteral("Нач"), QStringLiteral("Кон"),
                                                 QStringLiteral("Тар")};
    return части[static_cast<std::size_t>(столбец)];
}

}  // namespace

const QString& префикс(int день) {
    static const std::array<QString, дней> п = {
        QStringLiteral("Пон"), QStringLiteral("Вт"),  QStringLiteral("Ср"),  QStringLiteral("Чет"),
        QStringLiteral("Пят"), QStringLiteral("Суб"), QStringLiteral("Вос"),
    };
    // at() throws std::out_of_range for a day outside 1 to 7.
    return п.at(static_cast<std::size_t>(день - 1));
}

QString имя_поля(int день, Столбец столбец, int ряд) {
    return префикс(день) + часть(столбец) + QString::number(ряд);
}

std::array<QString, 3> поля_записи(int запись, Режим режим) {
    int день = день_записи(запись);
    // Tuesday to Friday repeat Monday's intervals in the weekday mode.
    if (режим == Режим::Будни && день >= 2 && день <= 5) день = 1;
    const int ряд = ряд_записи(запись);
    return {имя_поля(день, Столбец::Нач, ряд), имя_поля(день, Столбец::Кон, ряд),
            имя_поля(день, Столбец::Тар, ряд)};
}

std::vector<std::pair<QString, QString>> тексты_полей(const std::vector<Тип_тариф>& записи) {
    std::vector<std::pair<QString, QString>> тексты;
    тексты.reserve(3 * записей);
    for (int r = 1; r <= записей; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        const Тип_тариф запись = i < записи.size() ? записи[i] : Тип_тариф{};
        // By days whatever the save's mode, so that each box name comes out once; the weekday mode
        // would repeat Monday's names.
        const auto поля = поля_записи(r, Режим::По_дням);
        тексты.emplace_back(поля[0], числа::текст(запись.Начало));
        тексты.emplace_back(поля[1], числа::текст(запись.Конец));
        тексты.emplace_back(поля[2], числа::текст(запись.Ставка));
    }
    return тексты;
}

std::vector<Тип_тариф> записи_из_полей(Режим режим,
                                       const std::function<QString(const QString&)>& текст) {
    std::vector<Тип_тариф> записи;
    записи.reserve(записей);
    for (int r = 1; r <= записей; ++r) записи.push_back(запись_из_полей(r, режим, текст));
    return записи;
}

Сохранение_недели записи_сохранения(Режим режим, const std::vector<Тип_тариф>& загружены,
                                    const std::vector<Тип_тариф>& сейчас,
                                    const std::function<QString(const QString&)>& текст) {
    Сохранение_недели с;
    std::array<bool, дней> изменен_в_файле{};
    bool файл_тот_же = true;
    for (int д = 1; д <= дней; ++д) {
        изменен_в_файле[static_cast<std::size_t>(д - 1)] = !день_тот_же(загружены, сейчас, д);
        // The flag is set for every day even after a difference is found, since the report at the
        // end needs them all.
        файл_тот_же = файл_тот_же && !изменен_в_файле[static_cast<std::size_t>(д - 1)];
    }
    if (файл_тот_же) {
        с.записи = записи_из_полей(режим, текст);
        return с;
    }

    // A page is the user's where any of its boxes shows other than it was filled with.
    std::map<QString, QString> были;
    // Holds every box name even when `загружены` is short, so the lookups below always find their
    // entry.
    for (auto& [имя, т] : тексты_полей(загружены)) были.emplace(имя, std::move(т));
    std::array<bool, дней> изменен_в_окне{};
    for (int д = 1; д <= дней; ++д) {
        for (int ряд = 1; ряд <= рядов && !изменен_в_окне[static_cast<std::size_t>(д - 1)]; ++ряд) {
            for (const Столбец к : {Столбец::Нач, Столбец::Кон, Столбец::Тар}) {
                const QString имя = имя_поля(д, к, ряд);
                // Texts are compared, not numbers: the same rate typed another way makes the page
                // the user's. One changed box claims all ten rows of its day.
                if (текст(имя) != были[имя]) изменен_в_окне[static_cast<std::size_t>(д - 1)] = true;
            }
        }
    }

    с.записи.reserve(записей);
    for (int r = 1; r <= записей; ++r) {
        const int день = день_записи(r);
        const int страница = режим == Режим::Будни && день >= 2 && день <= 5 ? 1 : день;
        if (изменен_в_окне[static_cast<std::size_t>(страница - 1)]) {
            с.записи.push_back(запись_из_полей(r, режим, текст));
        } else {
            // With Monday's page untouched in the weekday mode, record 23 takes record 3 of
            // `сейчас`: the file's present Monday, not its Wednesday.
            с.записи.push_back(запись_из(сейчас, номер_записи(страница, ряд_записи(r))));
        }
    }
    for (int д = 1; д <= дней; ++д) {
        if (!изменен_в_файле[static_cast<std::size_t>(д - 1)]) continue;
        // These days get Monday's rows even where no box was changed, so the file's own change to
        // them is lost and they are reported as replaced.
        const bool свои = режим == Режим::Будни && д >= 2 && д <= 5;
        const bool из_файла = !свои && !изменен_в_окне[static_cast<std::size_t>(д - 1)];
        (из_файла ? с.из_файла : с.поверх) << дни::названия()[static_cast<std::size_t>(д - 1)];
    }
    return с;
}

QString текст_сохранения(const Сохранение_недели& с) {
    // A changed day goes into exactly one of the lists, so both are empty only when the file's
    // records matched those loaded.
    if (с.из_файла.isEmpty() && с.поверх.isEmpty()) return {};
    QString т = QStringLiteral(
        "Файл «Tariff.dat» изменился, пока был открыт редактор тарифов (его записала другая "
        "программа). Тарифы сохранены.");
    if (!с.из_файла.isEmpty()) {
        т += QStringLiteral(
                 " Дни, которых вы не меняли, записаны такими, какие они в файле "
                 "сейчас: %1.")
                 .arg(с.из_файла.join(QStringLiteral(", ")));
    }
    if (!с.поверх.isEmpty()) {
        т += QStringLiteral(" Изменения в файле заменены тарифами из редактора: %1.")
                 .arg(с.поверх.join(QStringLiteral(", ")));
    }
    return т;
}

}  // namespace тарифы
