// The window Права: who made the program. It has no buttons; the frame's close
// box, or Esc, which stands for it, is the only way out.

#include "windows/credits.h"

#include "forms/forms.h"

namespace окна::Права {

namespace {

const QString& текст() {
    static const QString т = QStringLiteral(
        "Vremiks — учет расхода денег по интернет-карте\n"
        "Автор программы: А. П. Кедров\n"
        "Консультант: Н. В. Ольхова\n"
        "Программа распространяется свободно и без гарантий.");
    return т;
}

const формы::Окно& таблица() {
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Лицензия"),
        .ширина = 131.2,
        .высота = 42.1,
        .фон = QColor("#80FF80"),
        .элементы =
            {
                {.вид = формы::Вид::Надпись,
                 .имя = L,
                 .надпись = текст(),
                 .место = {4.2, 4.2, 122.8, 33.9},
                 .фон = QColor("#E0E0E0"),
                 .шрифт = {.пунктов = 11}},
            },
        .закрыть_по_escape = true,
        .описание = текст(),
    };
    return о;
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    L.в(окно)->setAlignment(Qt::AlignCenter);
    return окно;
}

}  // namespace окна::Права
