// The window Ввод_кредита: the value of the card, typed over the balance it shows.

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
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
        Ввод_кредита,
        QStringLiteral("Введите стоимость карты"),
        100.0,
        52.0,
        QColor(),
        {
            {Вид::Надпись, QStringLiteral("вопр"), QStringLiteral("Стоимость карты"),
             {20.0, 2.5, 60.0, 8.5}, QColor("#FFFFC0"), {}, {QString(), 12, true}},
            формы::описано({Вид::Поле, QStringLiteral("Кредит2"), QString(), {2.5, 14.0, 95.0, 15.0},
                            QColor(), {}, {QString(), 24, true}},
                           QStringLiteral("Стоимость карты, руб")),
            {Вид::Кнопка, QStringLiteral("нет"), QStringLiteral("Отмена"), {2.5, 36.0, 40.0, 12.0},
             QColor("#FF8080")},
            {Вид::Кнопка, QStringLiteral("да"), QStringLiteral("Сохранить"),
             {57.5, 36.0, 40.0, 12.0}, QColor("#80FF80")},
        },
        QStringLiteral("да"),
    };
    return о;
}

void да_Click() { Сохранение_кредита(); }

void нет_Click() {
    формы::выгрузить(Ввод_кредита);
    Показ_меню();
}

}  // namespace

QWidget* создать_Ввод_кредита() {
    QWidget* окно = формы::построить(таблица());
    auto* вопр = окно->findChild<QLabel*>(QStringLiteral("вопр"));
    auto* поле = окно->findChild<QLineEdit*>(QStringLiteral("Кредит2"));
    auto* нет = окно->findChild<QPushButton*>(QStringLiteral("нет"));
    auto* да = окно->findChild<QPushButton*>(QStringLiteral("да"));
    вопр->setAlignment(Qt::AlignCenter);

    QWidget::setTabOrder(поле, нет);
    QWidget::setTabOrder(нет, да);
    поле->setFocus();

    формы::по_щелчку(окно, QStringLiteral("да"), да_Click);
    формы::по_щелчку(окно, QStringLiteral("нет"), нет_Click);
    // Esc leaves the window as "Отмена" does.
    auto* отмена = new QShortcut(QKeySequence(Qt::Key_Escape), окно);
    QObject::connect(отмена, &QShortcut::activated, нет, &QPushButton::click);
    return окно;
}

}  // namespace окна
