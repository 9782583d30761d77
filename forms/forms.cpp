#include "forms/forms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "common/error_message.h"
#include "common/failure.h"
#include "forms/accessible.h"
#include "forms/lines_view.h"
#include "forms/message.h"

namespace формы {

namespace {

// Failure 51, its description followed by what is wrong: a window or a control
// the program asks for that does not exist, or a table that does not hold together.
[[noreturn]] void внутренняя_ошибка(const QString& что) {
    throw Сбой(сбой::Внутренняя_ошибка, сбой::описание(сбой::Внутренняя_ошибка) + ": " + что);
}

struct Запись_окна {
    std::function<QWidget*()> создать;
    Роль_окна роль = Роль_окна::Окно;
    QPointer<QWidget> экземпляр;
};

QMap<QString, Запись_окна>& реестр() {
    static QMap<QString, Запись_окна> р;
    return р;
}

bool& закончена() {
    static bool з = false;
    return з;
}

std::function<void(int)>& окончание() {
    static std::function<void(int)> о;
    return о;
}

double точек_на_дюйм(const QWidget* на) {
    const QScreen* экран = на ? на->screen() : nullptr;
    if (!экран) экран = QGuiApplication::primaryScreen();
    return экран ? экран->logicalDotsPerInch() : 96.0;
}

QRect прямоугольник(const Мм& м, const QWidget* на) {
    return QRect(пикселей(м.лево, на), пикселей(м.верх, на), пикселей(м.ширина, на),
                 пикселей(м.высота, на));
}

// Fills a button's whole rectangle with its face colour before the style draws
// it, as Qt's own background fill does. A control that Qt fills is cut out of
// its window's paint region, which is then no longer one rectangle, and the
// window's background goes through Qt's span filler, split over its thread
// pool. One filter serves every button: a button class of our own would cost
// every start its table of virtual functions, each entry bound by the dynamic
// linker (about 50 thousand instructions).
class Заливка_кнопки : public QObject {
  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() == QEvent::Paint) {
            auto* кнопка = static_cast<QWidget*>(объект);
            QPainter(кнопка).fillRect(кнопка->rect(),
                                      кнопка->palette().brush(кнопка->backgroundRole()));
        }
        return false;
    }
};

QObject* заливка_кнопок() {
    static auto* const заливка = new Заливка_кнопки;
    return заливка;
}

void раскрасить(QWidget* w, const Элемент& э) {
    QPalette п = w->palette();
    if (э.фон.isValid()) {
        for (auto роль : {QPalette::Window, QPalette::Button, QPalette::Base})
            п.setColor(роль, э.фон);
        if (э.вид == Вид::Кнопка) {
            w->installEventFilter(заливка_кнопок());
        } else {
            w->setAutoFillBackground(true);
        }
    }
    if (э.цвет.isValid()) {
        for (auto роль : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            п.setColor(роль, э.цвет);
        }
    }
    w->setPalette(п);
    if (!э.шрифт.семейство.isEmpty() || э.шрифт.пунктов > 0 || э.шрифт.жирный) {
        QFont ш = w->font();
        if (!э.шрифт.семейство.isEmpty()) ш.setFamilies(семейства(э.шрифт.семейство));
        if (э.шрифт.пунктов > 0) ш.setPointSizeF(э.шрифт.пунктов);
        ш.setBold(э.шрифт.жирный);
        w->setFont(ш);
    }
}

bool подписан(Вид вид) {
    switch (вид) {
        case Вид::Кнопка:
        case Вид::Надпись:
        case Вид::Флажок:
        case Вид::Страница:
            return true;
        default:
            return false;
    }
}

// A caption as a reader says it: on one line, without the dash or sign it opens
// with (" - одинаковые тарифы…", "@Velmar"), which would be read out first.
QString без_знаков_впереди(const QString& подпись) {
    const QString строка = подпись.simplified();
    qsizetype начало = 0;
    while (начало < строка.size() && !строка[начало].isLetterOrNumber()) ++начало;
    return строка.mid(начало);
}

// A screen reader names a captioned control by its caption, and a box by what it
// holds; a box's text is its value, not its name. A control's own name is never
// read: a box the table says nothing about stays unnamed.
void назвать(QWidget* w, const Элемент& э) {
    if (подписан(э.вид)) {
        const QString подпись = без_знаков_впереди(э.надпись);
        w->setAccessibleName(подпись.isEmpty() ? э.описание : подпись);
        if (!подпись.isEmpty()) w->setAccessibleDescription(э.описание);
        return;
    }
    w->setAccessibleName(э.описание);
    if (auto* поле = qobject_cast<QLineEdit*>(w)) доступность::поле(поле);
    if (auto* список = qobject_cast<QComboBox*>(w)) {
        // Its text field and its drop-down are the same box to the reader.
        if (QLineEdit* поле = список->lineEdit()) {
            поле->setAccessibleName(э.описание);
            доступность::поле(поле);
        }
        список->view()->setAccessibleName(э.описание);
        доступность::список(список);
    }
}

// A single-line box. Qt selects its text when Tab brings the cursor in, so
// that typing replaces it, and deselects it when the cursor leaves; both are
// the box's own doing, not news for a screen reader, which reads the box, its
// text selected, as the focus comes to it.
class Поле_ввода : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* событие) override {
        доступность::молча(this, [&] { QLineEdit::focusInEvent(событие); });
    }
    void focusOutEvent(QFocusEvent* событие) override {
        доступность::молча(this, [&] { QLineEdit::focusOutEvent(событие); });
    }
};

// A list of columns drops down on a row, so that a reader says it at once: the
// row picked, else the one last looked at, else the first. Qt would open it on
// the row picked only, and on none before one is.
class Строка_при_открытии : public QObject {
  public:
    explicit Строка_при_открытии(QComboBox* список) : QObject(список->view()), список_(список) {
        список->view()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        // Asked of its type, not assumed: the view is also hidden while the list
        // is being destroyed, when it is no longer a view.
        auto* вид = qobject_cast<QAbstractItemView*>(объект);
        if (!вид) return false;
        if (событие->type() == QEvent::Hide && вид->currentIndex().isValid()) {
            последняя_ = вид->currentIndex().row();
        } else if (событие->type() == QEvent::FocusIn) {
            // Once the drop-down is read as having the focus: the row is then
            // told as the focus within it.
            QTimer::singleShot(0, this, [this] { встать(); });
        }
        return false;
    }

  private:
    void встать() {
        if (!список_) return;
        QAbstractItemView* вид = список_->view();
        if (!вид->isVisible()) return;
        const int ряд = список_->currentIndex() >= 0 ? список_->currentIndex() : последняя_;
        const QModelIndex где =
            список_->model()->index(ряд, список_->modelColumn(), список_->rootModelIndex());
        if (!где.isValid()) return;
        // Qt may have put the view on the first row already, as the focus came in,
        // without a word: the row is set anew, so that it is told.
        if (вид->currentIndex() == где)
            вид->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        вид->selectionModel()->setCurrentIndex(
            где, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    QPointer<QComboBox> список_;
    int последняя_ = 0;
};

QWidget* создать_элемент(const Элемент& э, QWidget* родитель) {
    QWidget* w = nullptr;
    switch (э.вид) {
        case Вид::Кнопка: {
            auto* к = new QPushButton(э.надпись, родитель);
            // Enter presses the button that has the focus, as Space does.
            к->setAutoDefault(true);
            w = к;
            break;
        }
        case Вид::Надпись: {
            auto* н = new QLabel(э.надпись, родитель);
            н->setWordWrap(true);
            w = н;
            break;
        }
        case Вид::Поле:
            w = new Поле_ввода(э.надпись, родитель);
            break;
        case Вид::Текст: {
            auto* т = new QPlainTextEdit(родитель);
            т->setPlainText(э.надпись);
            т->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            т->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // Tab leaves the box for the next control instead of typing a tab.
            т->setTabChangesFocus(true);
            w = т;
            break;
        }
        case Вид::Строки: {
            auto* с = new формы::Просмотр_строк(родитель);
            с->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            w = с;
            break;
        }
        case Вид::Список: {
            auto* с = new QComboBox(родитель);
            с->setEditable(true);
            // Its text field is a box like the others.
            auto* поле = new Поле_ввода(с);
            поле->setPalette(с->palette());
            с->setLineEdit(поле);
            с->setInsertPolicy(QComboBox::NoInsert);
            // The text typed is the text read, however the box is left. The completer
            // an editable list gets by default completes "Сре" to "Среда" while typing,
            // and makes the list take, when the box is left, the entry that matches
            // the text ignoring case ("понедельник" becomes "Понедельник"). Without
            // it the list takes only an entry equal to the text; picking one from the
            // drop-down still sets the text.
            с->setCompleter(nullptr);
            с->setEditText(э.надпись);
            w = с;
            break;
        }
        case Вид::Список_столбцов: {
            auto* с = new QComboBox(родитель);
            auto* модель = new QStandardItemModel(0, 1, с);
            auto* вид = new QTableView(с);
            вид->horizontalHeader()->hide();
            вид->verticalHeader()->hide();
            вид->setSelectionBehavior(QAbstractItemView::SelectRows);
            вид->setShowGrid(false);
            с->setModel(модель);
            с->setView(вид);
            с->setCurrentIndex(-1);
            new Строка_при_открытии(с);
            w = с;
            break;
        }
        case Вид::Флажок:
            w = new QCheckBox(э.надпись, родитель);
            break;
        case Вид::Вкладки:
            w = new QTabWidget(родитель);
            break;
        case Вид::Страница:
            w = new QWidget(родитель);
            break;
    }
    w->setObjectName(э.имя);
    назвать(w, э);
    раскрасить(w, э);
    if (э.вид == Вид::Кнопка && !э.подпись_для.isEmpty()) {
        // A caption only: nothing to press, so neither the mouse nor Tab stops on it.
        w->setFocusPolicy(Qt::NoFocus);
        доступность::подпись(w, э.подпись_для);
    }
    return w;
}

void завершить_если_пусто() {
    // A message box shown with no window behind it checks again once it is closed.
    if (закончена() || сообщение_на_экране()) return;
    for (const auto& запись : реестр()) {
        if (запись.экземпляр) return;
    }
    закончить_программу(0);
}

}  // namespace

// Checked after the current event code has run, so that a handler that closes
// one window and shows the next does not end the program in between.
void проверить_окончание() {
    QTimer::singleShot(0, qApp, [] { завершить_если_пусто(); });
}

namespace {

// Closing a window by any means (the frame's close box included) unloads it.
class Наблюдатель_закрытия : public QObject {
  public:
    Наблюдатель_закрытия(QString имя, QObject* родитель)
        : QObject(родитель), имя_(std::move(имя)) {}

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() == QEvent::Close) {
            auto it = реестр().find(имя_);
            if (it != реестр().end() && it->экземпляр == объект) it->экземпляр.clear();
            проверить_окончание();
        }
        return false;
    }

  private:
    QString имя_;
};

}  // namespace

QStringList семейства(const QString& задуманное) {
    // Metric-compatible faces keep the designed line lengths, so captions laid out
    // for the designed font fit where only the stand-in is installed.
    static const QMap<QString, QStringList> замены = {
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Courier New"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
    };
    // A family that is not installed costs a search through the system's fonts
    // each time a font asks for it first (about a millisecond at start-up), so
    // where the designed face is missing its stand-ins come first.
    static QMap<QString, QStringList> выбранные;
    const auto готовый = выбранные.constFind(задуманное);
    if (готовый != выбранные.constEnd()) return *готовый;
    QStringList список = QStringList{задуманное} + замены.value(задуманное);
    if (!QFontDatabase::families().contains(задуманное, Qt::CaseInsensitive)) {
        список.move(0, список.size() - 1);
    }
    выбранные.insert(задуманное, список);
    return список;
}

QFont шрифт_форм() {
    QFont ш;
    ш.setFamilies(семейства(QStringLiteral("Arial")));
    ш.setPointSizeF(9);
    return ш;
}

int пикселей(double мм, const QWidget* на) {
    return qRound(мм * точек_на_дюйм(на) / 25.4);
}

namespace {

// Enter in any text box of the window presses `кнопка`, which stays the window's
// default button wherever the focus goes.
void сделать_кнопкой_по_умолчанию(QWidget* окно, QPushButton* кнопка) {
    кнопка->setDefault(true);
    // Outside a dialog an auto-default button gives up being the default the
    // first time the focus leaves it; this one stays the default.
    кнопка->setAutoDefault(false);
    for (QLineEdit* поле : окно->findChildren<QLineEdit*>()) {
        QObject::connect(поле, &QLineEdit::returnPressed, кнопка, [кнопка] {
            if (кнопка->isEnabled()) кнопка->click();
        });
    }
}

// Escape anywhere in the window presses `кнопка`.
void сделать_кнопкой_отмены(QWidget* окно, QAbstractButton* кнопка) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), окно);
    QObject::connect(escape, &QShortcut::activated, кнопка, [кнопка] {
        if (кнопка->isEnabled()) кнопка->click();
    });
}

// A table that does not hold together is failure 51 too, naming what is wrong.
[[noreturn]] void неверная_таблица(const QWidget* окно, const QString& что) {
    внутренняя_ошибка(QStringLiteral("окно %1: %2").arg(окно->objectName(), что));
}

// A caption's boxes are in its window; a label captions one box, its buddy.
void связать_подпись(QWidget* окно, const Элемент& э) {
    if (э.подпись_для.isEmpty()) return;
    QList<QWidget*> поля;
    for (const QString& имя : э.подпись_для) {
        QWidget* поле = окно->findChild<QWidget*>(имя);
        if (!поле)
            неверная_таблица(окно,
                             QStringLiteral("подпись %1 для %2, которого нет").arg(э.имя, имя));
        поля << поле;
    }
    if (э.вид == Вид::Надпись) {
        if (поля.size() != 1)
            неверная_таблица(окно, QStringLiteral("надпись %1 над несколькими полями").arg(э.имя));
        окно->findChild<QLabel*>(э.имя)->setBuddy(поля.front());
    } else if (э.вид != Вид::Кнопка) {
        неверная_таблица(окно, QStringLiteral("подпись у %1, не кнопки и не надписи").arg(э.имя));
    }
}

// Turning to another page hides the one the cursor is on. Left to itself the
// window would hand the cursor to the next control it can see, a button of the
// window above the pages, before the new page takes it, and a reader would say
// that button first. The cursor waits on the tab just turned to instead.
class Перелистывание : public QObject {
  public:
    Перелистывание(QTabWidget* вкладки, QObject* родитель) : QObject(родитель), вкладки_(вкладки) {}

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() == QEvent::Hide && вкладки_) {
            auto* страница = static_cast<QWidget*>(объект);
            QWidget* фокус = QApplication::focusWidget();
            if (фокус && страница->isAncestorOf(фокус) &&
                вкладки_->widget(вкладки_->currentIndex()) != страница) {
                вкладки_->tabBar()->setFocus(Qt::OtherFocusReason);
            }
        }
        return QObject::eventFilter(объект, событие);
    }

  private:
    QPointer<QTabWidget> вкладки_;
};

}  // namespace

void описать_окно(QWidget* окно, Роль_окна роль, const QString& описание) {
    окно->setAccessibleDescription(описание);
    доступность::окно(окно, роль == Роль_окна::Диалог ? QAccessible::Dialog : QAccessible::Window);
}

QWidget* добавить(QWidget* окно, const Элемент& э) {
    QWidget* родитель = окно;
    if (!э.внутри.isEmpty()) {
        родитель = окно->findChild<QWidget*>(э.внутри);
        if (!родитель) нет_элемента(окно->objectName(), э.внутри);
    }
    if (э.вид == Вид::Страница) {
        // A page belongs to the tab control built last before it.
        const auto вкладки = окно->findChildren<QTabWidget*>();
        if (вкладки.isEmpty())
            неверная_таблица(окно, QStringLiteral("страница %1 без вкладок").arg(э.имя));
        QWidget* w = создать_элемент(э, вкладки.last());
        вкладки.last()->addTab(w, э.надпись);
        w->installEventFilter(new Перелистывание(вкладки.last(), w));
        return w;
    }
    QWidget* w = создать_элемент(э, родитель);
    w->setGeometry(прямоугольник(э.место, окно));
    if (э.щелчок) {
        auto* кнопка = qobject_cast<QAbstractButton*>(w);
        if (!кнопка) неверная_таблица(окно, QStringLiteral("щелчок у %1, не кнопки").arg(э.имя));
        QObject::connect(кнопка, &QAbstractButton::clicked, кнопка,
                         [щелчок = э.щелчок] { выполнить_в_обработчике(щелчок); });
    }
    return w;
}

QWidget* построить(const Окно& о) {
    auto* окно = new QWidget(nullptr, Qt::Window);
    окно->setAttribute(Qt::WA_DeleteOnClose);
    окно->setObjectName(о.имя);
    окно->setWindowTitle(о.заголовок);
    окно->setFixedSize(пикселей(о.ширина), пикселей(о.высота));
    окно->setFont(шрифт_форм());
    if (о.фон.isValid()) {
        QPalette п = окно->palette();
        п.setColor(QPalette::Window, о.фон);
        окно->setPalette(п);
        окно->setAutoFillBackground(true);
    }
    QPushButton* по_умолчанию = nullptr;
    for (const Элемент& э : о.элементы) {
        QWidget* w = добавить(окно, э);
        if (э.по_умолчанию) по_умолчанию = qobject_cast<QPushButton*>(w);
        if (э.отмена) {
            if (auto* кнопка = qobject_cast<QAbstractButton*>(w))
                сделать_кнопкой_отмены(окно, кнопка);
        }
    }
    // Once every box exists, so that Enter in each of them presses it, and each
    // caption finds its boxes.
    if (по_умолчанию) сделать_кнопкой_по_умолчанию(окно, по_умолчанию);
    for (const Элемент& э : о.элементы) связать_подпись(окно, э);
    // What the window is, a screen reader is told when it is loaded, from its registration.
    окно->setAccessibleDescription(о.описание);
    if (о.закрыть_по_escape) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), окно);
        QObject::connect(escape, &QShortcut::activated, окно, &QWidget::close);
    }
    return окно;
}

void зарегистрировать(const QString& имя, std::function<QWidget*()> создать, Роль_окна роль) {
    // No window can be open before one is registered.
    после_сообщений(проверить_окончание);
    реестр()[имя] = {.создать = std::move(создать), .роль = роль, .экземпляр = {}};
}

QWidget* найти(const QString& имя) {
    const auto it = реестр().constFind(имя);
    return it == реестр().constEnd() ? nullptr : it->экземпляр.data();
}

QWidget* открытое(const QString& имя) {
    QWidget* w = найти(имя);
    if (!w) {
        внутренняя_ошибка(QStringLiteral("окно %1 не открыто").arg(имя));
    }
    return w;
}

void нет_элемента(const QString& окно, const QString& имя) {
    внутренняя_ошибка(QStringLiteral("в окне %1 нет элемента %2").arg(окно, имя));
}

QWidget* загрузить(const QString& имя) {
    auto it = реестр().find(имя);
    if (it == реестр().end()) {
        внутренняя_ошибка(QStringLiteral("нет окна %1").arg(имя));
    }
    if (!it->экземпляр) {
        QWidget* w = it->создать();
        описать_окно(w, it->роль, w->accessibleDescription());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->installEventFilter(new Наблюдатель_закрытия(имя, w));
        QObject::connect(w, &QObject::destroyed, qApp, [] { проверить_окончание(); });
        it->экземпляр = w;
    }
    return it->экземпляр.data();
}

QWidget* показать(const QString& имя) {
    const QWidget* уже = найти(имя);
    const bool был_на_экране = уже && уже->isVisible();
    QWidget* w = загрузить(имя);
    w->show();
    // A window mapped now is on top already; raising it as well makes Qt look
    // for its frame before the window manager has made one, in several round
    // trips to the X server ahead of the first picture.
    if (был_на_экране) w->raise();
    w->activateWindow();
    return w;
}

QWidget* показать_над(const QString& имя, const QString& над) {
    // Loaded to be filled but not shown yet, it opens now all the same.
    const QWidget* уже = найти(имя);
    const bool открывается = !уже || !уже->isVisible();
    QWidget* w = загрузить(имя);
    const QWidget* под = найти(над);
    if (открывается && под && под->isVisible()) {
        // Placed before it is shown, so that it appears where it belongs. The
        // frame is not known yet: the size of the window itself is centred.
        QRect место(QPoint(), w->size());
        место.moveCenter(под->frameGeometry().center());
        if (const QScreen* экран = под->screen()) {
            const QRect экрана = экран->availableGeometry();
            const int право = экрана.left() + экрана.width() - место.width();
            const int низ = экрана.top() + экрана.height() - место.height();
            место.moveLeft(std::clamp(место.left(), экрана.left(), std::max(экрана.left(), право)));
            место.moveTop(std::clamp(место.top(), экрана.top(), std::max(экрана.top(), низ)));
        }
        w->move(место.topLeft());
    }
    return показать(имя);
}

void выгрузить(const QString& имя) {
    QWidget* w = найти(имя);
    if (!w) return;
    реестр()[имя].экземпляр.clear();
    w->close();
    // close() deletes it later through WA_DeleteOnClose; a hidden window that was
    // never shown is not closed by close(), so make sure it goes.
    w->hide();
    w->deleteLater();
}

std::vector<QString> открытые() {
    std::vector<QString> имена;
    for (auto it = реестр().cbegin(); it != реестр().cend(); ++it) {
        if (it->экземпляр) имена.push_back(it.key());
    }
    return имена;
}

void выполнить_в_обработчике(const std::function<void()>& обработчик) {
    try {
        обработчик();
        return;
    } catch (const Сбой& с) {
        сообщить(сообщение_о_сбое(с));
    } catch (const std::exception& e) {
        сообщить(сообщение_о_сбое(Сбой(сбой::Внутренняя_ошибка, QString::fromUtf8(e.what()))));
    } catch (...) {
        сообщить(сообщение_о_сбое(Сбой(сбой::Внутренняя_ошибка)));
    }
    закончить_программу(1);
}

namespace {

std::vector<std::function<void()>>& забываемое() {
    static std::vector<std::function<void()>> з;
    return з;
}

}  // namespace

void забывать_при_окончании(std::function<void()> забыть) {
    забываемое().push_back(std::move(забыть));
}

void закончить_программу(int код) {
    if (закончена()) return;
    закончена() = true;
    for (const QString& имя : открытые()) выгрузить(имя);
    for (const auto& забыть : забываемое()) забыть();
    if (окончание()) {
        окончание()(код);
    } else {
        QCoreApplication::exit(код);
    }
}

bool программа_закончена() {
    return закончена();
}

void при_окончании(std::function<void(int)> что_делать) {
    окончание() = std::move(что_делать);
}

void сбросить_окончание() {
    закончена() = false;
}

}  // namespace формы
