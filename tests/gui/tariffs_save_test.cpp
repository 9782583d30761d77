// Saving the tariff editor in its two modes, and what a failed save leaves behind.

#include <QApplication>

#include "common/error_message.h"
#include "common/failure.h"
#include "tariffs_support.h"
#include "windows/menu.h"
#include "windows/tariffs.h"

namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;

namespace {

using тест::Байты;
using тест::Редактор;

// Record r of the file, or the bytes past record 70.
Байты слот(const Байты& б, int r) {
    const std::size_t н = static_cast<std::size_t>(r - 1) * 12;
    if (н >= б.size()) return {};
    return Байты(б.begin() + static_cast<std::ptrdiff_t>(н),
                 б.begin() + static_cast<std::ptrdiff_t>(std::min(б.size(), н + 12)));
}
Байты хвост(const Байты& б) {
    return б.size() <= 840 ? Байты{} : Байты(б.begin() + 840, б.end());
}

struct Случай_неизменного {
    const char* что;
    bool файл_есть;
    Байты файл;
    Байты после;
};

void PrintTo(const Случай_неизменного& с, std::ostream* о) {
    *о << с.что;
}

class Неизменное_окно : public Редактор,
                        public ::testing::WithParamInterface<Случай_неизменного> {};

TEST_P(Неизменное_окно, записывается_обратно_запись_в_запись) {
    const Случай_неизменного& с = GetParam();
    SCOPED_TRACE(с.что);
    if (с.файл_есть) тест::записать_файл("Tariff.dat", с.файл);
    открыть_редактор();
    сохранить();
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), с.после);
}

Байты с_хвостом() {
    // Fractions, negatives and numbers that only an exponent writes in seven digits;
    // four records past the seventieth that the editor must not touch.
    std::vector<Тип_тариф> з = тест::разные_записи(74);
    з[4] = {7.25f, 23.75f, 0.1f};
    з[5] = {-0.5f, 1e20f, 1.5e-7f};
    з[6] = {123456.7f, 8388607.0f, -3.402823e38f};
    return тест::файл_тарифов(з);
}

// A value that needs more than seven digits is saved as the editor shows it.
Байты восемь_цифр() {
    return тест::файл_тарифов({{16777215.0f, 1.00000012f, 0.1f}});
}
Байты семь_цифр() {
    Байты б = тест::файл_тарифов({{16777220.0f, 1.0f, 0.1f}});
    б.resize(840, 0);
    return б;
}

const Случай_неизменного случаи_неизменного[] = {
    {"нет файла", false, {}, Байты(840, 0)},
    {"пустой файл", true, {}, Байты(840, 0)},
    {"74 записи", true, с_хвостом(), с_хвостом()},
    {"больше семи цифр", true, восемь_цифр(), семь_цифр()},
};

INSTANTIATE_TEST_SUITE_P(Тарифы, Неизменное_окно, ::testing::ValuesIn(случаи_неизменного));

struct Случай_будней {
    const char* что;
    const char* вторник_пятница;  // typed into one box of every row of Tuesday to Friday
};

void PrintTo(const Случай_будней& с, std::ostream* о) {
    *о << с.что;
}

class Будни : public Редактор, public ::testing::WithParamInterface<Случай_будней> {};

TEST_P(Будни, со_вторника_по_пятницу_записываются_ряды_понедельника) {
    const Случай_будней& с = GetParam();
    SCOPED_TRACE(с.что);
    const Байты было = тест::файл_тарифов(тест::разные_записи(72));
    тест::записать_файл("Tariff.dat", было);
    открыть_редактор();
    ввести_тариф("ПонНач3", "7,5");
    ввести_тариф("ПонТар10", "12");
    for (const char* день : {"Вт", "Ср", "Чет", "Пят"}) {
        for (int ряд = 1; ряд <= 10; ряд += 3) {
            ввести_тариф(QString::fromUtf8(день) + "Кон" + QString::number(ряд),
                         QString::fromUtf8(с.вторник_пятница));
        }
    }
    щёлкнуть_флажок();
    сохранить();

    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    const Байты стало = тест::байты_файла("Tariff.dat");
    ASSERT_EQ(стало.size(), было.size());
    EXPECT_EQ(тест::запись_тарифа(стало, 3), (Тип_тариф{7.5f, 3.5f, -3}));
    EXPECT_EQ(тест::запись_тарифа(стало, 10), (Тип_тариф{10, 10.5f, 12}));
    for (int r = 1; r <= 10; ++r) {
        if (r != 3 && r != 10) {
            EXPECT_EQ(слот(стало, r), слот(было, r)) << r;
        }
        for (int день = 2; день <= 5; ++день) {
            EXPECT_EQ(слот(стало, 10 * (день - 1) + r), слот(стало, r))
                << "день " << день << " ряд " << r;
        }
    }
    for (int r = 51; r <= 70; ++r) EXPECT_EQ(слот(стало, r), слот(было, r)) << r;
    EXPECT_EQ(хвост(стало), хвост(было));

    // The next opening shows Monday's intervals on Tuesday to Friday.
    нажать(Меню::Тарифы1);
    EXPECT_EQ(текст(окна::Тарифы::имя, "ЧетНач3"), "7,5");
    EXPECT_EQ(текст(окна::Тарифы::имя, "ВтТар10"), "12");
    EXPECT_FALSE(флажок()->isChecked());
}

const Случай_будней случаи_будней[] = {
    {"другие числа", "99"},   {"пусто", ""}, {"буквы", "abc"}, {"точка вместо запятой", "1.5"},
    {"переполнение", "1e40"},
};

INSTANTIATE_TEST_SUITE_P(Тарифы, Будни, ::testing::ValuesIn(случаи_будней));

struct Случай_сбоя {
    const char* что;
    bool будни;
    bool файл_есть;
    const char* поле;
    const char* текст;
    int номер;
};

void PrintTo(const Случай_сбоя& с, std::ostream* о) {
    *о << с.что;
}

class Сбой_сохранения : public Редактор, public ::testing::WithParamInterface<Случай_сбоя> {};

// Nothing is written unless every box converts: the file stays as it was, the
// editor stays open with what was typed, and the user is told once.
TEST_P(Сбой_сохранения, оставляет_файл_как_был_и_редактор_открытым) {
    const Случай_сбоя& с = GetParam();
    SCOPED_TRACE(с.что);
    const Байты было = с.файл_есть ? тест::файл_тарифов(тест::разные_записи(72)) : Байты{};
    if (с.файл_есть) тест::записать_файл("Tariff.dat", было);
    открыть_редактор();
    ввести_тариф("ПонТар1", "7,5");  // an edit that converts, ahead of the one that fails
    ввести_тариф(с.поле, с.текст);
    if (с.будни) щёлкнуть_флажок();
    // Saved from another day's page than the one of the box that fails.
    const int день = день_поля(с.поле);
    на_страницу(день == 3 ? 4 : 3);
    сохранить();

    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(с.номер)});
    // The editor shows the box that failed, its text selected to be typed over.
    QLineEdit* поле = Тарифы::поля()[с.поле];
    EXPECT_EQ(страницы()->currentIndex(), день - 1);
    EXPECT_EQ(открытое(окна::Тарифы::имя)->focusWidget(), поле);
    EXPECT_EQ(поле->selectedText(), поле->text());
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), было);
    EXPECT_TRUE(тест::файл_есть("Tariff.dat"));
    EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
    EXPECT_EQ(текст(окна::Тарифы::имя, с.поле), QString::fromUtf8(с.текст));
    EXPECT_EQ(текст(окна::Тарифы::имя, "ПонТар1"), "7,5");
    EXPECT_EQ(флажок()->isChecked(), с.будни);

    // Mended, the next press starts over and saves everything.
    ввести_тариф(с.поле, "2");
    сохранить();
    EXPECT_EQ(сообщения.size(), 1);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    const Байты стало = тест::байты_файла("Tariff.dat");
    EXPECT_EQ(тест::запись_тарифа(стало, 1).Ставка, 7.5f);
    EXPECT_EQ(стало.size(), с.файл_есть ? было.size() : 840u);
}

const Случай_сбоя случаи_сбоя[] = {
    {"по дням, СрТар4 пусто", false, true, "СрТар4", "", сбой::Несоответствие_типа},
    {"по дням, ПонНач1 пусто, файла не было", false, false, "ПонНач1", "",
     сбой::Несоответствие_типа},
    {"по дням, одни пробелы в ВосКон10", false, true, "ВосКон10", "   ", сбой::Несоответствие_типа},
    {"по дням, переполнение в ВтНач1", false, true, "ВтНач1", "1e40", сбой::Переполнение},
    {"будни, буквы в ряду 5 понедельника", true, true, "ПонКон5", "abc", сбой::Несоответствие_типа},
    {"будни, точка в ряду 7 субботы", true, true, "СубНач7", "1.5", сбой::Несоответствие_типа},
    {"будни, пусто в ряду 10 воскресенья", true, true, "ВосТар10", "", сбой::Несоответствие_типа},
};

INSTANTIATE_TEST_SUITE_P(Тарифы, Сбой_сохранения, ::testing::ValuesIn(случаи_сбоя));

// A fraction typed with a comma where the point is the separator, found among
// 210 boxes: after the message the editor turns back to Monday and puts the
// cursor in that box, with the real focus, its text selected.
TEST_F(Редактор, неудачное_сохранение_показывает_поле_со_сбоем) {
    тест::Локаль точка(QLocale::c());
    const Байты было = тест::файл_тарифов(тест::разные_записи());
    тест::записать_файл("Tariff.dat", было);
    открыть_редактор();
    QWidget* о = открытое(окна::Тарифы::имя);
    о->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(о));
    ввести_тариф("ПонТар3", "2,5");
    ввести_тариф("ВтТар1", "3.5");
    сохранить();

    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(сбой::Несоответствие_типа)});
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), было);
    EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
    EXPECT_EQ(страницы()->currentIndex(), 0);
    QLineEdit* поле = Тарифы::поля()["ПонТар3"];
    EXPECT_EQ(QApplication::focusWidget(), поле);
    EXPECT_EQ(поле->selectedText(), "2,5");

    // Typing replaces the wrong text; the next save goes through.
    тест::напечатать(QApplication::focusWidget(), "2.5");
    EXPECT_EQ(поле->text(), "2.5");
    сообщения.clear();
    сохранить();
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(тест::запись_тарифа(тест::байты_файла("Tariff.dat"), 3).Ставка, 2.5f);
    EXPECT_EQ(тест::запись_тарифа(тест::байты_файла("Tariff.dat"), 11).Ставка, 3.5f);
}

TEST_F(Редактор, пробелы_вокруг_числа_не_мешают) {
    открыть_редактор();
    ввести_тариф("ПонНач1", "  8 ");
    ввести_тариф("ПонКон1", " 23,5");
    ввести_тариф("ПонТар1", "1,25   ");
    сохранить();
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(тест::запись_тарифа(тест::байты_файла("Tariff.dat"), 1),
              (Тип_тариф{8, 23.5f, 1.25f}));
}

TEST_F(Редактор, флажок_отмеченный_и_снятый_сохраняет_по_дням) {
    открыть_редактор();
    ввести_тариф("ПонТар2", "5");
    ввести_тариф("ВтТар2", "9");
    щёлкнуть_флажок();
    щёлкнуть_флажок();
    ASSERT_FALSE(флажок()->isChecked());
    сохранить();
    EXPECT_TRUE(сообщения.isEmpty());
    const Байты стало = тест::байты_файла("Tariff.dat");
    EXPECT_EQ(тест::запись_тарифа(стало, 2).Ставка, 5);
    EXPECT_EQ(тест::запись_тарифа(стало, 12).Ставка, 9);
}

// A file that cannot be opened for the save is reported like a box that fails.
TEST_F(Редактор, файл_который_не_открыть_при_сохранении_оставляет_редактор) {
    открыть_редактор();
    ASSERT_TRUE(QFile::remove("Tariff.dat"));
    ASSERT_TRUE(QDir().mkdir("Tariff.dat"));
    сохранить();
    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(сбой::Ошибка_доступа_к_файлу,
                                                           тест::не_обычный_файл("Tariff.dat"))});
    EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
    EXPECT_FALSE(закончена());
}

}  // namespace
