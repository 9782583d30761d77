#pragma once
// Byte layouts of the three record types: every field encoded one by one,
// little-endian, into a buffer of the record's length. Decoding never reads past
// the slot it is given; a short slot reads its missing bytes as zeros.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "store/records.h"

namespace хранилище {

inline constexpr int длина_деньги = 6;
inline constexpr int длина_сеанс = 56;
inline constexpr int длина_тариф = 12;

// The day text in code page 1251; characters the code page lacks become '?'.
QByteArray в_cp1251(const QString& текст);
QString из_cp1251(std::span<const std::uint8_t> байты);

std::array<std::uint8_t, длина_деньги> закодировать(const Тип_деньги& запись);
std::array<std::uint8_t, длина_тариф> закодировать(const Тип_тариф& запись);
// Fails with 59 when the day text takes more than 12 bytes.
std::array<std::uint8_t, длина_сеанс> закодировать(const Тип_сеанс& запись);

Тип_деньги раскодировать_деньги(std::span<const std::uint8_t> слот);
Тип_тариф раскодировать_тариф(std::span<const std::uint8_t> слот);
Тип_сеанс раскодировать_сеанс(std::span<const std::uint8_t> слот);

}  // namespace хранилище
