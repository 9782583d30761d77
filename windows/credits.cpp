// The window Права: who made the program. It has no buttons; the frame's close
// box is the only way out.

#include <QLabel>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

const формы::Окно& таблица() {
    static const формы::Окно о{
        Права,
        QStringLiteral("Лицензия"),
        131.2,
        42.1,
        QColor("#80FF80"),
        {
            {формы::Вид::Надпись, QStringLiteral("L"),
             QStringLiteral("Vremiks — учет расхода денег по интернет-карте\n"
                            "Автор программы: А. П. Кедров\n"
                            "Консультант: Н. В. Ольхова\n"
                            "Программа распространяется свободно и без гарантий."),
             {4.2, 4.2, 122.8, 33.9}, QColor("#E0E0E0"), {}, {QString(), 11, false}},
        },
    };
    return о;
}

}  // namespace

QWidget* создать_Права() {
    QWidget* окно = формы::построить(таблица());
    if (auto* л = окно->findChild<QLabel*>(QStringLiteral("L"))) л->setAlignment(Qt::AlignCenter);
    return окно;
}

}  // namespace окна
