#pragma once
// What the session tests share: Monday's tariff table, fixtures of Money.dat,
// and a fixture that enters a session through the real entry window.

#include <QComboBox>

#include "store/codec.h"
#include "store/files.h"
#include "support.h"
#include "windows/entry.h"
#include "windows/menu.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Меню = окна::Меню;

namespace тест {

// Monday [0, 8) at 10, [8, 18) at 20, [18, 24) at 15; the other seven intervals
// never written.
inline const std::vector<Тип_тариф>& понедельник() {
    static const std::vector<Тип_тариф> т = {{0, 8, 10}, {8, 18, 20}, {18, 24, 15}};
    return т;
}

// Writes intervals from record `первая` on into Tariff.dat in the working directory.
inline void записать_тарифы(const std::vector<Тип_тариф>& интервалы, int первая = 1) {
    хранилище::Файл_тарифов файл;
    for (std::size_t i = 0; i < интервалы.size(); ++i) {
        файл.писать(первая + static_cast<int>(i), интервалы[i]);
    }
    файл.закрыть();
}

template <std::size_t N>
Байты в_байты(const std::array<std::uint8_t, N>& слот) {
    return Байты(слот.begin(), слот.end());
}

inline Байты байты_денег(float остаток, std::int16_t число) {
    return в_байты(хранилище::закодировать(Тип_деньги{остаток, число}));
}

// The bytes of a Result.dat holding `сеансы` as records 1, 2, …
inline Байты журнал_из(const std::vector<Тип_сеанс>& сеансы) {
    Байты журнал;
    for (const Тип_сеанс& с : сеансы) {
        const auto слот = хранилище::закодировать(с);
        журнал.insert(журнал.end(), слот.begin(), слот.end());
    }
    return журнал;
}

struct Сеанс_ввод {
    QString день = QStringLiteral("Понедельник");
    QString час_нач = QStringLiteral("17"), мин_нач = QStringLiteral("00");
    QString час_кон = QStringLiteral("19"), мин_кон = QStringLiteral("00");
};

class Сеанс : public GUI {
  protected:
    // From the menu to the entry window, by the menu's button.
    void к_вводу() {
        if (!окно(окна::Меню::имя)) в_меню();
        нажать(Меню::Старт);
    }

    // The box of the entry window: a text box, or the day list's own text field.
    QLineEdit* поле_ввода(const QString& имя) const {
        QWidget* о = окно(окна::Ввод_данных::имя);
        if (!о) return nullptr;
        if (auto* поле = о->findChild<QLineEdit*>(имя)) return поле;
        auto* список = о->findChild<QComboBox*>(имя);
        return список ? список->lineEdit() : nullptr;
    }

    // Replaces the text of an entry box by typing, as a user does.
    void набрать(const QString& имя, const QString& текст) {
        QLineEdit* поле = поле_ввода(имя);
        ASSERT_NE(поле, nullptr) << имя.toStdString();
        поле->selectAll();
        QTest::keyClick(поле, Qt::Key_Delete);
        напечатать(поле, текст);
        ASSERT_EQ(поле->text(), текст);
    }

    void заполнить(const Сеанс_ввод& в) {
        набрать(Ввод_данных::День_недели, в.день);
        набрать(Ввод_данных::час_нач, в.час_нач);
        набрать(Ввод_данных::мин_нач, в.мин_нач);
        набрать(Ввод_данных::час_кон, в.час_кон);
        набрать(Ввод_данных::мин_кон, в.мин_кон);
    }

    // Types the session into the open entry window and presses "ok".
    void ввести_сеанс(const Сеанс_ввод& в) {
        заполнить(в);
        нажать(Ввод_данных::OK);
    }

    // The whole road from the menu: entry window, values, "ok".
    void учесть(const Сеанс_ввод& в) {
        к_вводу();
        ввести_сеанс(в);
    }
};

}  // namespace тест
