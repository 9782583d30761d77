// The window Ввод_кредита: the value of the card, typed over the balance it shows.

#include "windows/card.h"

#include "app/module1.h"
#include "forms/forms.h"

namespace окна::Ввод_кредита {

namespace {

using формы::Вид;

void да_Click() {
    // Unlike нет_Click, this handler neither unloads the window nor shows the menu itself.
    Сохранение_кредита();
}

// What was typed is dropped unread: the window is unloaded by its name, then the menu is shown.
void нет_Click() {
    формы::выгрузить(имя);
    Показ_меню();
}

const формы::Окно& таблица() {
    // Made on the first call and reused after that. Places run left, top, width, height inside 100
    // by 52: the field ends at 2.5 + 95 = 97.5 and the save button at 57.5 + 40 = 97.5, so both
    // leave 2.5 on the right.
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Введите стоимость карты"),
        .ширина = 100.0,
        .высота = 52.0,
        .элементы =
            {
                {.вид = Вид::Надпись,
                 .имя = вопр,
                 .надпись = QStringLiteral("Стоимость карты"),
                 .место = {20.0, 2.5, 60.0, 8.5},
                 .фон = QColor("#FFFFC0"),
                 .шрифт = {.пунктов = 12, .жирный = true},
                 .подпись_для = {Кредит2}},
                {.вид = Вид::Поле,
                 .имя = Кредит2,
                 .место = {2.5, 14.0, 95.0, 15.0},
                 .шрифт = {.пунктов = 24, .жирный = true},
                 .описание = QStringLiteral("Стоимость карты, руб")},
                // Esc leaves the window as "Отмена" does.
                {.вид = Вид::Кнопка,
                 .имя = нет,
                 .надпись = QStringLiteral("Отмена"),
                 .место = {2.5, 36.0, 40.0, 12.0},
                 .фон = QColor("#FF8080"),
                 .щелчок = нет_Click,
                 .отмена = true},
                {.вид = Вид::Кнопка,
                 .имя = да,
                 .надпись = QStringLiteral("Сохранить"),
                 .место = {57.5, 36.0, 40.0, 12.0},
                 .фон = QColor("#80FF80"),
                 .щелчок = да_Click,
                 .по_умолчанию = true},
            },
        .описание = QStringLiteral("Стоимость интернет-карты: сколько денег на ней теперь"),
    };
    return о;
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    вопр.в(окно)->setAlignment(Qt::AlignCenter);
    QLineEdit* поле = Кредит2.в(окно);
    // Each call puts its second widget right after its first, so the pairs must follow the chain:
    // field, нет, да.
    QWidget::setTabOrder(поле, нет.в(окно));
    QWidget::setTabOrder(нет.в(окно), да.в(окно));
    // The window is not shown yet; Qt remembers the choice and gives the field the keyboard once
    // the window becomes active.
    поле->setFocus();
    return окно;
}

}  // namespace окна::Ввод_кредита
