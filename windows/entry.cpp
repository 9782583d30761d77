// The window Ввод_данных: the day and the start and end of a session.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

using формы::Вид;

// Rows in reading order, top to bottom and left to right, which is also the order
// Tab moves through them.
формы::Окно таблица() {
    const QColor светло_зелёный("#80FF80"), красный("#FF0000"), светло_жёлтый("#FFFF80");
    // The credits button shows its caption in the colour of an active window's title.
    const QColor цвет_заголовка =
        QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return {
        Ввод_данных,
        QStringLiteral("Введите время работы."),
        83,
        91,
        QColor("#E0E0E0"),
        {
            {Вид::Кнопка,
             QStringLiteral("День"),
             QStringLiteral("Введите день работы"),
             {2.1, 2.1, 78.3, 8.5}},
            формы::описано({Вид::Список,
                            QStringLiteral("День_недели"),
                            QStringLiteral("Понедельник"),
                            {14.8, 12.7, 52.9, 8.5},
                            светло_зелёный},
                           QStringLiteral("День недели")),
            {Вид::Кнопка,
             QStringLiteral("Время88"),
             QStringLiteral("Введите время начала и конца работы"),
             {2.1, 23.3, 78.3, 8.5}},
            формы::описано({Вид::Поле,
                            QStringLiteral("час_нач"),
                            QStringLiteral("17"),
                            {2.1, 33.9, 14.8, 8.5},
                            красный},
                           QStringLiteral("Час начала")),
            формы::описано({Вид::Поле,
                            QStringLiteral("мин_нач"),
                            QStringLiteral("00"),
                            {19.1, 33.9, 14.8, 8.5},
                            светло_жёлтый},
                           QStringLiteral("Минуты начала")),
            формы::описано({Вид::Поле,
                            QStringLiteral("час_кон"),
                            QStringLiteral("19"),
                            {48.7, 33.9, 14.8, 8.5},
                            светло_жёлтый},
                           QStringLiteral("Час конца")),
            формы::описано({Вид::Поле,
                            QStringLiteral("мин_кон"),
                            QStringLiteral("00"),
                            {65.6, 33.9, 14.8, 8.5},
                            красный},
                           QStringLiteral("Минуты конца")),
            {Вид::Кнопка,
             QStringLiteral("начало"),
             QStringLiteral("начало"),
             {10.6, 44.5, 14.8, 6.4}},
            {Вид::Кнопка, QStringLiteral("OK"), QStringLiteral("ok"), {29.6, 46.6, 23.3, 12.7}},
            {Вид::Кнопка,
             QStringLiteral("конец"),
             QStringLiteral("конец"),
             {57.2, 44.5, 14.8, 6.4}},
            формы::описано({Вид::Кнопка,
                            QStringLiteral("Фигу_вам"),
                            QStringLiteral("@Velmar"),
                            {2.1, 65.6, 55.0, 23.3},
                            {},
                            цвет_заголовка},
                           QStringLiteral("Об авторах программы")),
            {Вид::Кнопка,
             QStringLiteral("CommandButton1"),
             QStringLiteral("Справка"),
             {59.3, 65.6, 21.2, 23.3},
             QColor("#FFC0FF")},
        },
        QStringLiteral("OK"),
    };
}

// Enter in the day box presses "ok" once and takes the day as typed. Left to
// itself the editable list would see the key twice (its text field and then the
// list pass it on to each other) and would first swap a typed "понедельник" for
// the list's "Понедельник".
class Enter_в_дне : public QObject {
  public:
    Enter_в_дне(QPushButton* ok, QObject* родитель) : QObject(родитель), ok_(ok) {}

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() == QEvent::KeyPress) {
            const int клавиша = static_cast<QKeyEvent*>(событие)->key();
            if (клавиша == Qt::Key_Return || клавиша == Qt::Key_Enter) {
                if (ok_ && ok_->isEnabled()) ok_->click();
                return true;
            }
        }
        return QObject::eventFilter(объект, событие);
    }

  private:
    QPointer<QPushButton> ok_;
};

void OK_Click() {
    Проверка_ввода();
}
void CommandButton1_Click() {
    формы::показать(Справка);
}
void Фигу_вам_Click() {
    формы::показать(Права);
}

}  // namespace

QWidget* создать_Ввод_данных() {
    QWidget* окно = формы::построить(таблица());
    auto* день = окно->findChild<QComboBox*>(QStringLiteral("День_недели"));
    auto* ok = окно->findChild<QPushButton*>(QStringLiteral("OK"));
    if (день && день->lineEdit() && ok)
        день->lineEdit()->installEventFilter(new Enter_в_дне(ok, день));
    // The window opens on its first box, not on the heading above it.
    if (день) день->setFocus();
    формы::по_щелчку(окно, QStringLiteral("OK"), OK_Click);
    формы::по_щелчку(окно, QStringLiteral("CommandButton1"), CommandButton1_Click);
    формы::по_щелчку(окно, QStringLiteral("Фигу_вам"), Фигу_вам_Click);
    return окно;
}

}  // namespace окна
