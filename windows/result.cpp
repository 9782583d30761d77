// The window Итог: what the session cost, what is left on the card, and the
// session's hours in each tariff interval of its day.

#include "windows/result.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QTableView>
#include <array>

#include "app/module1.h"
#include "forms/forms.h"
#include "windows/credits.h"
#include "windows/help.h"

namespace окна::Итог {

namespace {

using формы::Вид;

// Three columns of boxes and captions across the window.
constexpr double лево1 = 2.0, лево2 = 41.5, лево3 = 81.0, ширина3 = 37.0;
constexpr double во_всю_ширину = 116.0;

// The interval list: five columns under five headings, the drop-down button
// kept clear at the right end of the field.
constexpr double верх_списка = 53.8, высота_списка = 8.5;
constexpr double ширина_столбца = 22.0;

формы::Элемент заголовок_столбца(const QString& имя, const char* надпись, int столбец) {
    return {.вид = Вид::Надпись,
            .имя = имя,
            .надпись = QString::fromUtf8(надпись),
            .место = {лево1 + столбец * ширина_столбца + 0.8, верх_списка + 0.8,
                      ширина_столбца - 1.6, высота_списка - 1.6}};
}

// A button drawn as the caption of the box above it.
формы::Элемент подпись(const QString& имя, const QString& надпись, формы::Мм место,
                       const QString& поле) {
    return {
        .вид = Вид::Кнопка, .имя = имя, .надпись = надпись, .место = место, .подпись_для = {поле}};
}

void Выход_Click() {
    Выход_из_итога();
}
void CommandButton2_Click() {
    формы::показать_над(Права::имя, имя);
}
void CommandButton3_Click() {
    формы::показать_над(Справка::имя, имя);
}

const формы::Окно& таблица() {
    const QColor светло_жёлтый("#FFFF80");
    static const формы::Окно о{
        .имя = имя,
        .заголовок = QStringLiteral("Вы проработали:"),
        .ширина = 120,
        .высота = 79.4,
        .фон = QColor("#80FF80"),
        .элементы =
            {
                формы::описано({.вид = Вид::Поле,
                                .имя = Часы,
                                .место = {лево1, 2.1, ширина3, 8.5},
                                .фон = светло_жёлтый},
                               QStringLiteral("Время работы, часов")),
                формы::описано({.вид = Вид::Поле,
                                .имя = Тариф,
                                .место = {лево2, 2.1, ширина3, 8.5},
                                .фон = светло_жёлтый},
                               QStringLiteral("Средневзвешенный тариф, руб/час")),
                формы::описано({.вид = Вид::Поле,
                                .имя = Рубли,
                                .место = {лево3, 2.1, ширина3, 8.5},
                                .фон = светло_жёлтый},
                               QStringLiteral("Потраченные деньги, руб")),
                подпись(Время555, QStringLiteral("Время работы(час)"), {лево1, 11.6, ширина3, 12.7},
                        Часы),
                подпись(CommandButton1, QStringLiteral("Средневзвешенный\nтариф, руб/час"),
                        {лево2, 11.6, ширина3, 12.7}, Тариф),
                подпись(Деньги555, QStringLiteral("Потраченные деньги"),
                        {лево3, 11.6, ширина3, 12.7}, Рубли),
                {.вид = Вид::Кнопка,
                 .имя = Выход,
                 .надпись = QStringLiteral("Выход"),
                 .место = {лево1, 25.4, лево3 - лево1 - 2.5, 19.1},
                 .щелчок = Выход_Click},
                формы::описано({.вид = Вид::Поле,
                                .имя = Осталось_денег,
                                .место = {лево3, 25.4, ширина3, 8.5},
                                .фон = QColor("#FF0000")},
                               QStringLiteral("Осталось денег, руб")),
                подпись(Осталось555, QStringLiteral("Осталось денег"), {лево3, 34.9, ширина3, 8.5},
                        Осталось_денег),
                {.вид = Вид::Надпись,
                 .имя = Label1,
                 .надпись = QStringLiteral("Время работы по интервалам времени"),
                 .место = {лево1, 46.6, во_всю_ширину, 6.4},
                 .подпись_для = {ИнтВремя1}},
                формы::описано({.вид = Вид::Список_столбцов,
                                .имя = ИнтВремя1,
                                .место = {лево1, верх_списка, во_всю_ширину, высота_списка},
                                .фон = QColor("#80FFFF"),
                                .цвет = QColor("#FF0000")},
                               QStringLiteral("Время работы по интервалам времени")),
                заголовок_столбца(Label3, "Номер", 0),
                заголовок_столбца(Label4, "Начало", 1),
                заголовок_столбца(Label7, "Конец", 2),
                заголовок_столбца(Label6, "Время", 3),
                заголовок_столбца(Label5, "Тариф", 4),
                {.вид = Вид::Кнопка,
                 .имя = CommandButton2,
                 .надпись = QStringLiteral("@Velmar"),
                 .место = {лево1, 64.6, лево3 - лево1 - 2.5, 12.7},
                 .цвет = QColor("#0000FF"),
                 .описание = QStringLiteral("Об авторах программы"),
                 .щелчок = CommandButton2_Click},
                {.вид = Вид::Кнопка,
                 .имя = CommandButton3,
                 .надпись = QStringLiteral("Справка"),
                 .место = {лево3, 64.6, ширина3, 12.7},
                 .фон = QColor("#FFC0FF"),
                 .щелчок = CommandButton3_Click},
            },
        .описание = QStringLiteral(
            "Итог сеанса: время работы, тариф и деньги, время по интервалам тарифов"),
    };
    return о;
}

// The interval list drops down below its field, as a list of that kind does,
// rather than over it, so the headings laid over the field stay in sight above
// their columns while the intervals are read.
class Список_под_полем : public QProxyStyle {
  public:
    explicit Список_под_полем(QObject* владелец) : QProxyStyle(QApplication::style()->name()) {
        setParent(владелец);
    }
    int styleHint(StyleHint подсказка, const QStyleOption* о, const QWidget* w,
                  QStyleHintReturn* ответ) const override {
        if (подсказка == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(подсказка, о, w, ответ);
    }
};

// The intervals as the list shows them, and in words for a screen reader: each
// cell with its column's heading ("Начало 8 ч"), each row as a whole, which is
// also what the list says while it is closed ("интервал 2: с 8 до 18 ч, время
// 1 ч, тариф 20 руб/ч"). The screen shows the numbers alone.
class Модель_интервалов : public QStandardItemModel {
  public:
    explicit Модель_интервалов(QObject* владелец) : QStandardItemModel(0, 1, владелец) {}

    QVariant data(const QModelIndex& где, int роль) const override {
        if (роль != Qt::AccessibleTextRole || !где.isValid())
            return QStandardItemModel::data(где, роль);
        const QString значение = ячейка(где.row(), где.column());
        if (значение.isEmpty()) return QVariant();
        const QString заголовок =
            headerData(где.column(), Qt::Horizontal, Qt::DisplayRole).toString();
        if (где.column() == столбец_номера && не_используется(где.row())) {
            return QStringLiteral("%1 %2, не используется").arg(заголовок, значение);
        }
        return QStringLiteral("%1 %2%3").arg(заголовок, значение, единица(где.column()));
    }

    QVariant headerData(int номер, Qt::Orientation как, int роль = Qt::DisplayRole) const override {
        if (как != Qt::Vertical || роль != Qt::DisplayRole)
            return QStandardItemModel::headerData(номер, как, роль);
        if (номер < 0 || номер >= rowCount()) return QVariant();
        const QString интервал = ячейка(номер, столбец_номера);
        if (интервал.isEmpty()) return QStringLiteral("пустая строка");
        if (не_используется(номер))
            return QStringLiteral("интервал %1 не используется").arg(интервал);
        return QStringLiteral("интервал %1: с %2 до %3 ч, время %4 ч, тариф %5 руб/ч")
            .arg(интервал, ячейка(номер, 1), ячейка(номер, 2), ячейка(номер, 3), ячейка(номер, 4));
    }

  private:
    static constexpr int столбец_номера = 0;

    QString ячейка(int ряд, int столбец) const {
        return QStandardItemModel::data(index(ряд, столбец), Qt::DisplayRole).toString();
    }
    // An interval that begins where it ends holds no hour of any session: a row
    // of the tariff table left empty reads 0 to 0.
    bool не_используется(int ряд) const { return ячейка(ряд, 1) == ячейка(ряд, 2); }
    static QString единица(int столбец) {
        switch (столбец) {
            case 1:
            case 2:
            case 3:
                return QStringLiteral(" ч");
            case 4:
                return QStringLiteral(" руб/ч");
            default:
                return QString();
        }
    }
};

// Escape closes the drop-down on the row the user stopped on, as Enter does:
// the list only shows the intervals, and a reader then says the row last heard.
// Before any row is picked a reader hears the list on the first row, so the
// first Down goes on to the second.
class Остаться_на_строке : public QObject {
  public:
    explicit Остаться_на_строке(QComboBox* список) : QObject(список), список_(список) {
        список->view()->installEventFilter(this);
        список->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() != QEvent::KeyPress) return QObject::eventFilter(объект, событие);
        const auto* клавиша = static_cast<QKeyEvent*>(событие);
        if (объект == список_->view() && клавиша->key() == Qt::Key_Escape) {
            const QModelIndex где = список_->view()->currentIndex();
            if (где.isValid()) список_->setCurrentIndex(где.row());
        }
        if (объект == список_ && клавиша->key() == Qt::Key_Down &&
            клавиша->modifiers() == Qt::NoModifier && список_->currentIndex() < 0 &&
            список_->count() > 1) {
            список_->setCurrentIndex(1);
            return true;
        }
        return QObject::eventFilter(объект, событие);
    }

  private:
    QComboBox* список_;
};

// The drop-down of the interval list opens as a window of its own, so it takes
// the list's colours and column widths explicitly; the widths hold for the
// columns the recording adds later.
void выровнять_список(QWidget* окно) {
    QComboBox* список = ИнтВремя1.в(окно);
    список->setModel(new Модель_интервалов(список));
    список->setCurrentIndex(-1);
    auto* вид = qobject_cast<QTableView*>(список->view());
    // The style belongs to the window, which outlives the list that uses it.
    список->setStyle(new Список_под_полем(окно));
    вид->setPalette(список->palette());
    вид->setFrameShape(QFrame::NoFrame);
    QHeaderView* столбцы = вид->horizontalHeader();
    столбцы->setMinimumSectionSize(1);
    столбцы->setDefaultSectionSize(формы::пикселей(ширина_столбца, окно));
    столбцы->setSectionResizeMode(QHeaderView::Fixed);
    вид->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows as high as a line of the list's text, as in the field above them.
    вид->verticalHeader()->setMinimumSectionSize(1);
    вид->verticalHeader()->setDefaultSectionSize(список->fontMetrics().height() + 4);
    // All ten intervals and the empty row at once, without scrolling.
    список->setMaxVisibleItems(11);
    new Остаться_на_строке(список);
    // The columns are named by the headings over them, for a screen reader: the
    // list shows no header of its own.
    auto* модель = qobject_cast<QStandardItemModel*>(список->model());
    if (!модель) формы::нет_элемента(имя, ИнтВремя1);
    QStringList названия;
    for (const Надпись* заголовок : {&Label3, &Label4, &Label7, &Label6, &Label5}) {
        названия << заголовок->в(окно)->text();
    }
    модель->setHorizontalHeaderLabels(названия);
}

// The window opens on "Выход", which is described by the session's figures, so
// that a screen reader says them as soon as the window opens.
void описать_выход(QWidget* окно) {
    QPushButton* выход = Выход.в(окно);
    const std::array<QLineEdit*, 4> поля = {Часы.в(окно), Тариф.в(окно), Рубли.в(окно),
                                            Осталось_денег.в(окно)};
    const auto описать = [выход, поля] {
        QStringList части;
        for (const QLineEdit* поле : поля) {
            if (!поле->text().isEmpty()) {
                части << QStringLiteral("%1: %2").arg(поле->accessibleName(), поле->text());
            }
        }
        выход->setAccessibleDescription(части.join(QStringLiteral("; ")));
    };
    for (QLineEdit* поле : поля) QObject::connect(поле, &QLineEdit::textChanged, выход, описать);
    описать();
}

}  // namespace

QWidget* создать() {
    QWidget* окно = формы::построить(таблица());
    выровнять_список(окно);
    описать_выход(окно);
    // The window is read, then left: the way out has the focus.
    Выход.в(окно)->setFocus();
    return окно;
}

}  // namespace окна::Итог
