// The window Права: who made the program. It has no buttons; the frame's close
// box, or Esc, which stands for it, is the only way out, and the window says so.
// Tab and Shift+Tab go between the window and its text, so that a screen reader
// reads either again.

#include "windows/credits.h"

#include <QEvent>
#include <QKeyEvent>

#include "forms/accessible.h"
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

const QString& описание() {
    static const QString о = текст() + QStringLiteral("\nEscape закрывает окно.");
    return о;
}

// Tab and Shift+Tab take the focus from the window to its text and back: the
// window's only control is never left without an answer. The text takes no
// focus by itself, so that the window opens on itself and is drawn as designed.
class Tab_по_кругу : public QObject {
  public:
    Tab_по_кругу(QWidget* окно, QWidget* текст) : QObject(окно), окно_(окно), текст_(текст) {
        окно->installEventFilter(this);
        текст->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() == QEvent::KeyPress) {
            const int клавиша = static_cast<QKeyEvent*>(событие)->key();
            if (клавиша == Qt::Key_Tab || клавиша == Qt::Key_Backtab) {
                (объект == текст_ ? окно_ : текст_)->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return QObject::eventFilter(объект, событие);
    }

  private:
    QWidget* окно_;
    QWidget* текст_;
};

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
        .описание = описание(),
    };
    return о;
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    QLabel* л = L.в(окно);
    л->setAlignment(Qt::AlignCenter);
    // The text is said with the window, and once more where Tab reaches it.
    формы::доступность::текст_окна(л);
    new Tab_по_кругу(окно, л);
    // The window opens with the focus on itself: it says the text with its
    // description, and Tab brings the cursor to the text.
    окно->setFocus();
    return окно;
}

}  // namespace окна::Права
