// The window Вопрос_отмена: which session is about to be taken back and what the
// balance becomes, with "Нет" as the answer ready.

#include "windows/undo_question.h"

#include "app/module1.h"
#include "forms/accessible.h"
#include "forms/forms.h"

namespace окна::Вопрос_отмена {

namespace {

using формы::Вид;

void Да_Click() {
    формы::выгрузить(имя);
    Отмена_сеанса();
}

void Нет_Click() {
    формы::выгрузить(имя);
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Отмена сеанса"),
        .ширина = 120.0,
        .высота = 62.0,
        .элементы =
            {
                {.вид = Вид::Надпись,
                 .имя = Вопрос,
                 .место = {2.5, 2.5, 115.0, 40.0},
                 .фон = QColor("#E0E0E0"),
                 .шрифт = {QString(), 10, true}},
                // The harmless answer; Esc gives it too.
                {.вид = Вид::Кнопка,
                 .имя = Нет,
                 .надпись = QStringLiteral("Нет"),
                 .место = {2.5, 46.0, 45.0, 13.0},
                 .фон = QColor("#FF0000"),
                 .щелчок = Нет_Click,
                 .отмена = true},
                {.вид = Вид::Кнопка,
                 .имя = Да,
                 .надпись = QStringLiteral("Да"),
                 .место = {72.5, 46.0, 45.0, 13.0},
                 .фон = QColor("#80FF80"),
                 .щелчок = Да_Click},
            },
        // Read with the button that has the focus when the question opens.
        .описание = QStringLiteral("Отменить последний сеанс?"),
    };
    return о;
}

}  // namespace

// The question lives in the window: unloaded, it is gone with it, and the next
// window opens empty until it is asked again.
void задать(const QString& вопрос) {
    QWidget* окно = формы::загрузить(имя);
    Вопрос.в(окно)->setText(вопрос);
    формы::описать_окно(окно, формы::Роль_окна::Диалог, вопрос);
}

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    Вопрос.в(окно)->setAlignment(Qt::AlignCenter);
    // Said once, as the window's description.
    формы::доступность::текст_окна(Вопрос.в(окно));
    // The report beneath takes no clicks until the question is answered.
    окно->setWindowModality(Qt::ApplicationModal);
    Нет.в(окно)->setFocus();
    return окно;
}

}  // namespace окна::Вопрос_отмена
