// What a card value, clearing and taking the last session back make of the
// Money.dat record: the counter kept as the file holds it now, and a balance that
// is no number never written back.

#include "card/card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/failure.h"
#include "data_support.h"

namespace {

const Тип_сеанс вторник{"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f};

TEST(Карта, новая_стоимость_берёт_счётчик_из_файла_как_он_есть) {
    const Тип_деньги сейчас{90, 4};
    const Тип_деньги запись = карта::с_новой_стоимостью(250, сейчас);
    EXPECT_EQ(запись.Остаток, 250);
    EXPECT_EQ(запись.Число_сеансов, 4);
}

TEST(Карта, остаток_не_число_очистка_и_отмена_отказывают_с_6) {
    const float не_числа[] = {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY};
    for (const float остаток : не_числа) {
        SCOPED_TRACE(остаток);
        const Тип_деньги деньги{остаток, 2};
        for (const auto& [что, шаг] :
             std::initializer_list<std::pair<const char*, void (*)(const Тип_деньги&)>>{
                 {"очистка", [](const Тип_деньги& д) { карта::очищенная(д); }},
                 {"отмена, запись цела",
                  [](const Тип_деньги& д) { карта::без_последнего_сеанса(д, вторник); }},
                 {"отмена, запись пуста",
                  [](const Тип_деньги& д) { карта::без_последнего_сеанса(д, Тип_сеанс{}); }},
             }) {
            SCOPED_TRACE(что);
            try {
                шаг(деньги);
                ADD_FAILURE() << "нет сбоя";
            } catch (const Сбой& с) {
                EXPECT_EQ(с.номер(), сбой::Переполнение);
            }
        }
    }
    // A finite balance is cleared and given back as before.
    EXPECT_EQ(карта::очищенная({-110, 3}).Остаток, -110);
    EXPECT_EQ(карта::без_последнего_сеанса({62.71f, 2}, вторник).деньги.Остаток, 73.75f);
    EXPECT_EQ(карта::без_последнего_сеанса({62.71f, 2}, Тип_сеанс{}).деньги.Остаток, 62.71f);
}

}  // namespace
