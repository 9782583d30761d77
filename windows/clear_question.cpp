// The window Вопрос_удаление: the question asked before the session log is cleared.

#include "windows/clear_question.h"

#include "app/module1.h"
#include "forms/accessible.h"
#include "forms/forms.h"

namespace окна::Вопрос_удаление {

namespace {

using формы::Вид;

void да2_Click() {
    формы::выгрузить(имя);
    Очистка_базы();
}

void нет2_Click() {
    формы::выгрузить(имя);
}

const QString& вопрос() {
    static const QString в = QStringLiteral(
        "Вы уверены, что хотите очистить базу данных (отчет о вашей работе в интернете)?");
    return в;
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Удаление"),
        .ширина = 100.0,
        .высота = 46.0,
        .элементы =
            {
                {.вид = Вид::Надпись,
                 .имя = Вопрос,
                 .надпись = вопрос(),
                 .место = {2.5, 2.5, 95.0, 22.0},
                 .фон = QColor("#E0E0E0"),
                 .шрифт = {.пунктов = 11, .жирный = true}},
                // The harmless answer; Esc gives it too.
                {.вид = Вид::Кнопка,
                 .имя = нет2,
                 .надпись = QStringLiteral("Нет"),
                 .место = {2.5, 30.0, 40.0, 13.0},
                 .фон = QColor("#FF0000"),
                 .щелчок = нет2_Click,
                 .отмена = true},
                {.вид = Вид::Кнопка,
                 .имя = да2,
                 .надпись = QStringLiteral("Да"),
                 .место = {57.5, 30.0, 40.0, 13.0},
                 .фон = QColor("#80FF80"),
                 .щелчок = да2_Click},
            },
        // Read with the button that has the focus when the question opens.
        .описание = вопрос(),
    };
    return о;
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    Вопрос.в(окно)->setAlignment(Qt::AlignCenter);
    // Said once, as the window's description.
    формы::доступность::текст_окна(Вопрос.в(окно));
    // Until the question is answered the menu beneath takes no clicks, so no other
    // command can run while the log is about to be cleared.
    окно->setWindowModality(Qt::ApplicationModal);
    // The harmless answer has the focus.
    нет2.в(окно)->setFocus();
    return окно;
}

}  // namespace окна::Вопрос_удаление
