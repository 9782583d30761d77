#pragma once
// What the tariff editor tests share: Tariff.dat fixtures, the editor opened from
// the menu, and a person's way of turning pages and ticking the mode box.

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "store/codec.h"
#include "store/records.h"
#include "support.h"
#include "tariffs/table.h"
#include "windows/menu.h"
#include "windows/tariffs.h"

namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;

namespace тест {

// The bytes of a Tariff.dat holding `записи` as records 1, 2, …
inline Байты файл_тарифов(const std::vector<Тип_тариф>& записи) {
    Байты б;
    for (const Тип_тариф& з : записи) {
        const auto слот = хранилище::закодировать(з);
        б.insert(б.end(), слот.begin(), слот.end());
    }
    return б;
}

// Record r (from 1) of Tariff.dat bytes; a slot beyond the end reads as zeros.
inline Тип_тариф запись_тарифа(const Байты& б, int r) {
    const std::size_t начало = static_cast<std::size_t>(r - 1) * хранилище::длина_тариф;
    if (начало >= б.size()) return {};
    return хранилище::раскодировать_тариф(std::span<const std::uint8_t>(
        б.data() + начало, std::min<std::size_t>(хранилище::длина_тариф, б.size() - начало)));
}

// 70 (or `сколько`) records, each with its own values, so that a record landing
// in the wrong slot shows: record r is {r, r + 0,5, −r}.
inline std::vector<Тип_тариф> разные_записи(int сколько = 70) {
    std::vector<Тип_тариф> з;
    for (int r = 1; r <= сколько; ++r) {
        const float v = static_cast<float>(r);
        з.push_back({v, v + 0.5f, -v});
    }
    return з;
}

class Редактор : public GUI {
  protected:
    // Goes from the title through the menu command, as a person opens the editor.
    void открыть_редактор() {
        в_меню();
        нажать(Меню::Тарифы1);
    }

    QTabWidget* страницы() const { return Тарифы::MultiPage1(); }

    // Clicks the tab of day `день` (1 = Monday).
    void на_страницу(int день) {
        QTabWidget* т = страницы();
        ASSERT_NE(т, nullptr);
        QTabBar* полоса = т->tabBar();
        QTest::mouseClick(полоса, Qt::LeftButton, {}, полоса->tabRect(день - 1).center());
        ASSERT_EQ(т->currentIndex(), день - 1);
    }

    QCheckBox* флажок() const { return Тарифы::ТипТарифа(); }

    // Clicks the check box on its square.
    void щёлкнуть_флажок() {
        QCheckBox* ф = флажок();
        ASSERT_NE(ф, nullptr);
        QTest::mouseClick(ф, Qt::LeftButton, {}, QPoint(пикселей_квадрата, ф->height() / 2));
    }

    // Types into an entry box, turning to the page of its day first.
    void ввести_тариф(const QString& поле, const QString& т) {
        на_страницу(день_поля(поле));
        ввести(окна::Тарифы::имя, поле, т);
    }

    static int день_поля(const QString& поле) {
        for (int д = 1; д <= тарифы::дней; ++д) {
            if (поле.startsWith(тарифы::префикс(д))) return д;
        }
        return 1;
    }

    void сохранить() { нажать(Тарифы::СохранТарифов); }

  private:
    static constexpr int пикселей_квадрата = 6;
};

}  // namespace тест
