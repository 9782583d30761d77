/*
 * Links the editor's entry boxes to tariff records by computed names, and converts between box
 * texts and records. Both directions get their names from one function, which splits a record
 * number into day and row, so showing and saving agree on which box holds what.
 */
#include "tariffs/table.h"

#include "common/numbers.h"

namespace тарифы {

namespace {

// Indexed by the enumeration's value, so the texts must stay in the order of Столбец.
const QString& часть(Столбец столбец) {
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
    // A day outside 1 to 7 makes at() throw; day 0 wraps to a huge index.
    return п.at(static_cast<std::size_t>(день - 1));
}

QString имя_поля(int день, Столбец столбец, int ряд) {
    return префикс(день) + часть(столбец) + QString::number(ряд);
}

// Record 25 is day 24 / 10 + 1 = 3, row 24 % 10 + 1 = 5: СрНач5, СрКон5, СрТар5, or Monday's
// ПонНач5, ПонКон5, ПонТар5 in the weekday mode.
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
        // Always by separate days: the weekday mode would name Monday's boxes five times and leave
        // those of Tuesday to Friday without text.
        const auto поля = поля_записи(r, Режим::По_дням);
        тексты.emplace_back(поля[0], числа::текст(запись.Начало));
        тексты.emplace_back(поля[1], числа::текст(запись.Конец));
        тексты.emplace_back(поля[2], числа::текст(запись.Ставка));
    }
    return тексты;
}

// In the weekday mode Monday's boxes are read again for each day to Friday, so `текст` must give
// the same answer every time.
std::vector<Тип_тариф> записи_из_полей(Режим режим,
                                       const std::function<QString(const QString&)>& текст) {
    std::vector<Тип_тариф> записи;
    записи.reserve(записей);
    for (int r = 1; r <= записей; ++r) {
        const auto поля = поля_записи(r, режим);
        Тип_тариф запись;
        запись.Начало = числа::в_single(текст(поля[0]));
        запись.Конец = числа::в_single(текст(поля[1]));
        запись.Ставка = числа::в_single(текст(поля[2]));
        записи.push_back(запись);
    }
    return записи;
}

}  // namespace тарифы
