#pragma once
// The week as the program names it, Monday first. Days are compared exactly and
// case-sensitively wherever a day is tested.

#include <QString>
#include <array>
#include <optional>

namespace дни {

inline const std::array<QString, 7>& названия() {
    static const std::array<QString, 7> н = {
        QStringLiteral("Понедельник"), QStringLiteral("Вторник"), QStringLiteral("Среда"),
        QStringLiteral("Четверг"),     QStringLiteral("Пятница"), QStringLiteral("Суббота"),
        QStringLiteral("Воскресенье"),
    };
    return н;
}

// Day number 1 (Monday) to 7 (Sunday) of an exact day name.
inline std::optional<int> номер_дня(const QString& день) {
    for (int i = 0; i < 7; ++i) {
        if (названия()[i] == день) return i + 1;
    }
    return std::nullopt;
}

// First Tariff.dat record of day d: 1, 11, 21, … 61.
constexpr int база_дня(int номер) {
    return 10 * (номер - 1) + 1;
}

}  // namespace дни
