/*
 * Builds a made-up session log from a fixed seed and writes it as encoded records beside a money
 * record holding the same count, so equal counts give equal data on every run.
 */
#include "bench/data.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

#include "common/days.h"
#include "common/numbers.h"
#include "store/codec.h"
#include "store/files.h"

namespace замер {

namespace {

void записать(const char* имя, const QByteArray& байты) {
    QFile ф(QString::fromLatin1(имя));
    // A short write ends the process too, so nothing is measured on a cut file.
    if (!ф.open(QIODevice::WriteOnly | QIODevice::Truncate) || ф.write(байты) != байты.size()) {
        qFatal("cannot write %s", имя);
    }
}

}  // namespace

std::vector<Тип_сеанс> сеансы(int сколько) {
    std::vector<Тип_сеанс> с;
    с.reserve(static_cast<std::size_t>(сколько));
    float остаток = 500;
    std::uint32_t случай = 12345;
    const auto следующее = [&случай](std::uint32_t до) {
        // The high bits are used because the low ones repeat in short cycles.
        случай = случай * 1103515245u + 12345u;
        return (случай >> 16) % до;
    };
    for (int n = 0; n < сколько; ++n) {
        const float нч = static_cast<float>(7 + следующее(14));
        const float нм = static_cast<float>(следующее(60));
        // The latest start hour is 20, so 23:59 is the latest end and no session crosses midnight;
        // the shortest, such as 7:59 to 8:00, lasts one minute.
        const float кч = нч + static_cast<float>(1 + следующее(3));
        const float км = static_cast<float>(следующее(60));
        const double часов = числа::округлить2((кч + км / 60.0) - (нч + нм / 60.0));
        const double тариф = числа::округлить2(8.5 + следующее(400) / 100.0);
        const float потрачено = static_cast<float>(числа::округлить2(часов * тариф));
        остаток = числа::срезать_до_сотых(остаток - потрачено);
        с.push_back({дни::названия()[n % 7], нч, нм, кч, км, часов, тариф, потрачено, остаток});
    }
    return с;
}

void создать_данные(int сколько) {
    QByteArray журнал;
    for (const Тип_сеанс& с : сеансы(сколько)) {
        const auto слот = хранилище::закодировать(с);
        журнал.append(reinterpret_cast<const char*>(слот.data()), слот.size());
    }
    записать(хранилище::имя_сеансов, журнал);
    // The balance is a fixed figure, not the log's last one; the 16-bit counter holds at most
    // 32767.
    const auto деньги =
        хранилище::закодировать(Тип_деньги{-1.5f, static_cast<std::int16_t>(сколько)});
    записать(хранилище::имя_денег,
             QByteArray(reinterpret_cast<const char*>(деньги.data()), деньги.size()));
}

}  // namespace замер
