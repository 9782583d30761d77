// The window Ввод_данных: the day and the start and end of a session.

#include "windows/entry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "app/module1.h"
#include "forms/forms.h"
#include "windows/credits.h"
#include "windows/help.h"

namespace окна::Ввод_данных {

namespace {

using формы::Вид;

void OK_Click() {
    Проверка_ввода();
}
void CommandButton1_Click() {
    формы::показать_над(Справка::имя, имя);
}
void Фигу_вам_Click() {
    формы::показать_над(Права::имя, имя);
}

// Rows in reading order, top to bottom and left to right, which is also the order
// Tab moves through them.
формы::Окно таблица() {
    const QColor светло_зелёный("#80FF80"), красный("#FF0000"), светло_жёлтый("#FFFF80");
    // The credits button shows its caption in the colour of an active window's title.
    const QColor цвет_заголовка =
        QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const auto поле = [](const QString& имя, const char* текст, формы::Мм место, const QColor& фон,
                         const char* описание) {
        return формы::Элемент{.вид = Вид::Поле,
                              .имя = имя,
                              .надпись = QString::fromUtf8(текст),
                              .место = место,
                              .фон = фон,
                              .описание = QString::fromUtf8(описание)};
    };
    // A heading or a label under boxes, drawn as a button: a caption only.
    const auto надпись = [](const QString& имя, const char* текст, формы::Мм место,
                            const QStringList& поля) {
        return формы::Элемент{.вид = Вид::Кнопка,
                              .имя = имя,
                              .надпись = QString::fromUtf8(текст),
                              .место = место,
                              .подпись_для = поля};
    };
    return {
        .имя = имя,
        .заголовок = QStringLiteral("Введите время работы."),
        .ширина = 83,
        .высота = 91,
        .фон = QColor("#E0E0E0"),
        .элементы =
            {
                надпись(День, "Введите день работы", {2.1, 2.1, 78.3, 8.5}, {День_недели}),
                {.вид = Вид::Список,
                 .имя = День_недели,
                 .надпись = QStringLiteral("Понедельник"),
                 .место = {14.8, 12.7, 52.9, 8.5},
                 .фон = светло_зелёный,
                 .описание = QStringLiteral("День недели")},
                надпись(Время88, "Введите время начала и конца работы", {2.1, 23.3, 78.3, 8.5},
                        {час_нач, мин_нач, час_кон, мин_кон}),
                поле(час_нач, "17", {2.1, 33.9, 14.8, 8.5}, красный, "Час начала"),
                поле(мин_нач, "00", {19.1, 33.9, 14.8, 8.5}, светло_жёлтый, "Минуты начала"),
                поле(час_кон, "19", {48.7, 33.9, 14.8, 8.5}, светло_жёлтый, "Час конца"),
                поле(мин_кон, "00", {65.6, 33.9, 14.8, 8.5}, красный, "Минуты конца"),
                надпись(начало, "начало", {10.6, 44.5, 14.8, 6.4}, {час_нач, мин_нач}),
                {.вид = Вид::Кнопка,
                 .имя = OK,
                 .надпись = QStringLiteral("ok"),
                 .место = {29.6, 46.6, 23.3, 12.7},
                 .щелчок = OK_Click,
                 .по_умолчанию = true},
                надпись(конец, "конец", {57.2, 44.5, 14.8, 6.4}, {час_кон, мин_кон}),
                {.вид = Вид::Кнопка,
                 .имя = Фигу_вам,
                 .надпись = QStringLiteral("@Velmar"),
                 .место = {2.1, 65.6, 55.0, 23.3},
                 .цвет = цвет_заголовка,
                 .описание = QStringLiteral("Об авторах программы"),
                 .щелчок = Фигу_вам_Click},
                {.вид = Вид::Кнопка,
                 .имя = CommandButton1,
                 .надпись = QStringLiteral("Справка"),
                 .место = {59.3, 65.6, 21.2, 23.3},
                 .фон = QColor("#FFC0FF"),
                 .щелчок = CommandButton1_Click},
            },
        .описание = QStringLiteral("День недели, начало и конец сеанса работы в интернете"),
    };
}

// Enter in the day box presses "ok" once and takes the day as typed. Left to
// itself the editable list would see the key twice: its text field and then the
// list pass it on to each other.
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

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    QComboBox* день = День_недели.в(окно);
    QPushButton* ok = OK.в(окно);
    день->lineEdit()->installEventFilter(new Enter_в_дне(ok, день));
    // The window opens on its first box, not on the heading above it.
    день->setFocus();
    return окно;
}

}  // namespace окна::Ввод_данных
