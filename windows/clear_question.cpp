// The window Вопрос_удаление: the question asked before the session log is cleared.

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;

const формы::Окно& таблица() {
    static const формы::Окно о{
        Вопрос_удаление,
        QStringLiteral("Удаление"),
        100.0,
        46.0,
        QColor(),
        {
            {Вид::Надпись, QStringLiteral("Вопрос"),
             QStringLiteral("Вы уверены, что хотите очистить базу данных (отчет о вашей работе в "
                            "интернете)?"),
             {2.5, 2.5, 95.0, 22.0}, QColor("#E0E0E0"), {}, {QString(), 11, true}},
            {Вид::Кнопка, QStringLiteral("нет2"), QStringLiteral("Нет"), {2.5, 30.0, 40.0, 13.0},
             QColor("#FF0000")},
            {Вид::Кнопка, QStringLiteral("да2"), QStringLiteral("Да"), {57.5, 30.0, 40.0, 13.0},
             QColor("#80FF80")},
        },
    };
    return о;
}

void да2_Click() {
    формы::выгрузить(Вопрос_удаление);
    Очистка_базы();
}

void нет2_Click() { формы::выгрузить(Вопрос_удаление); }

// The question stands in the middle of the menu it was asked from.
void поставить_над_меню(QWidget* окно) {
    const QWidget* меню = формы::найти(Меню);
    if (!меню || !меню->isVisible()) return;
    QRect место = окно->frameGeometry();
    место.moveCenter(меню->frameGeometry().center());
    окно->move(место.topLeft());
}

}  // namespace

QWidget* создать_Вопрос_удаление() {
    QWidget* окно = формы::построить(таблица());
    окно->findChild<QLabel*>(QStringLiteral("Вопрос"))->setAlignment(Qt::AlignCenter);
    // Until the question is answered the menu beneath takes no clicks, so no other
    // command can run while the log is about to be cleared.
    окно->setWindowModality(Qt::ApplicationModal);
    поставить_над_меню(окно);
    // The harmless answer has the focus; Esc gives it too.
    auto* нет2 = окно->findChild<QPushButton*>(QStringLiteral("нет2"));
    нет2->setFocus();

    формы::по_щелчку(окно, QStringLiteral("да2"), да2_Click);
    формы::по_щелчку(окно, QStringLiteral("нет2"), нет2_Click);
    auto* отмена = new QShortcut(QKeySequence(Qt::Key_Escape), окно);
    QObject::connect(отмена, &QShortcut::activated, нет2, &QPushButton::click);
    return окно;
}

}  // namespace окна
