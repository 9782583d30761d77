#include "forms/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace формы::доступность {

namespace {

using Связи = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The marks live on the controls themselves and go with them.
constexpr char роль_окна[] = "формы_роль_окна";
constexpr char подпись_для[] = "формы_подпись_для";
constexpr char свой_список[] = "формы_список";
constexpr char текст_окна_[] = "формы_текст_окна";
// The selection a box without the focus had when a reader last heard of it.
constexpr char выделение_для_читателя[] = "формы_выделение_для_читателя";

// What every interface made here is too, to tell it from one Qt made itself.
class Своё {
  public:
    virtual ~Своё() = default;
};

class Окно_формы : public QAccessibleWidget, public Своё {
  public:
    Окно_формы(QWidget* окно, QAccessible::Role роль) : QAccessibleWidget(окно, роль) {}

    QAccessible::State state() const override {
        QAccessible::State с = QAccessibleWidget::state();
        // The other windows take no clicks until this one is answered.
        if (widget()->isModal()) с.modal = true;
        return с;
    }
};

QAccessibleInterface* интерфейс(QObject* объект) {
    return QAccessible::queryAccessibleInterface(объект);
}

std::function<void(QAccessibleEvent*)>& слушатель() {
    static std::function<void(QAccessibleEvent*)> с;
    return с;
}

// An event of the forms' own, to the readers and to a test listening.
void сообщить_читателям(QAccessibleEvent* событие) {
    if (слушатель()) слушатель()(событие);
    QAccessible::updateAccessibility(событие);
}

// A text without attributes of its own is one run, from its first character to
// its last: every offset inside it gets the whole text, and the end of the text
// the empty run there.
QString одним_куском(qsizetype длина, int где, int* начало, int* конец) {
    const int всего = static_cast<int>(длина);
    if (где >= 0 && где < всего) {
        *начало = 0;
        *конец = всего;
    } else {
        *начало = *конец = std::clamp(где, 0, всего);
    }
    return QString();
}

// The captions in the window of `поле` that stand over it.
QList<QWidget*> подписи_поля(const QWidget* поле) {
    QList<QWidget*> подписи;
    if (поле->objectName().isEmpty()) return подписи;
    for (QWidget* w : поле->window()->findChildren<QWidget*>()) {
        if (w->property(подпись_для).toStringList().contains(поле->objectName())) подписи << w;
    }
    return подписи;
}

class Подпись : public QAccessibleWidget, public Своё {
  public:
    explicit Подпись(QWidget* кнопка) : QAccessibleWidget(кнопка, QAccessible::StaticText) {}

    Связи relations(QAccessible::Relation какие) const override {
        Связи связи = QAccessibleWidget::relations(какие);
        if (!(какие & QAccessible::Labelled)) return связи;
        const QWidget* окно = widget()->window();
        for (const QString& имя : widget()->property(подпись_для).toStringList()) {
            if (auto* поле = окно->findChild<QWidget*>(имя)) {
                if (QAccessibleInterface* и = интерфейс(поле))
                    связи.append({и, QAccessible::Labelled});
            }
        }
        return связи;
    }
};

// A label that holds the text of its window: read as its text on one line, and
// tied to the window it is the text of.
class Текст_окна : public QAccessibleWidget, public Своё {
  public:
    explicit Текст_окна(QLabel* надпись) : QAccessibleWidget(надпись, QAccessible::StaticText) {}

    QString text(QAccessible::Text что) const override {
        if (что == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text().simplified();
        return QAccessibleWidget::text(что);
    }

    // A text a window gives the focus to (the credits' on Tab) is read as focused.
    QAccessible::State state() const override {
        QAccessible::State с = QAccessibleWidget::state();
        if (widget()->hasFocus()) с.focusable = true;
        return с;
    }

    Связи relations(QAccessible::Relation какие) const override {
        Связи связи = QAccessibleWidget::relations(какие);
        if (какие & QAccessible::Labelled) {
            if (QAccessibleInterface* окно = интерфейс(widget()->window()))
                связи.append({окно, QAccessible::Labelled});
        }
        return связи;
    }
};

// A line edit as Qt tells it, but read whole (see поле() in the header).
class Поле : public QAccessibleWidget,
             public QAccessibleTextInterface,
             public QAccessibleEditableTextInterface,
             public Своё {
  public:
    explicit Поле(QLineEdit* поле) : QAccessibleWidget(поле, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType какой) override {
        if (какой == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (какой == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(какой);
    }

    QString text(QAccessible::Text что) const override {
        if (что == QAccessible::Value) return видимый_текст();
        return QAccessibleWidget::text(что);
    }
    void setText(QAccessible::Text что, const QString& текст) override {
        if (что != QAccessible::Value) {
            QAccessibleWidget::setText(что, текст);
            return;
        }
        QString новый = текст;
        if (const QValidator* проверка = поле()->validator()) {
            int место = 0;
            if (проверка->validate(новый, место) != QValidator::Acceptable) return;
        }
        поле()->setText(новый);
    }

    QAccessible::State state() const override {
        QAccessible::State с = QAccessibleWidget::state();
        if (поле()->isReadOnly()) {
            с.readOnly = true;
        } else {
            с.editable = true;
        }
        if (поле()->echoMode() != QLineEdit::Normal) с.passwordEdit = true;
        с.selectableText = true;
        return с;
    }

    // A box of a window not yet shown tells nothing: a window is filled before
    // it opens, and a reader, which learns of the new text before it learns that
    // the window opened, would read the box before the window.
    bool isValid() const override {
        return QAccessibleWidget::isValid() && поле()->window()->isVisible();
    }

    // The text.
    QString text(int начало, int конец) const override {
        if (начало > конец) return QString();
        return видимый_текст().mid(начало, конец - начало);
    }
    int characterCount() const override { return static_cast<int>(видимый_текст().size()); }
    QString attributes(int где, int* начало, int* конец) const override {
        return одним_куском(видимый_текст().size(), где, начало, конец);
    }
    QString textBeforeOffset(int где, QAccessible::TextBoundaryType граница, int* начало,
                             int* конец) const override {
        if (скрыт()) return нет_текста(начало, конец);
        return QAccessibleTextInterface::textBeforeOffset(у_курсора(где), граница, начало, конец);
    }
    QString textAfterOffset(int где, QAccessible::TextBoundaryType граница, int* начало,
                            int* конец) const override {
        if (скрыт()) return нет_текста(начало, конец);
        return QAccessibleTextInterface::textAfterOffset(у_курсора(где), граница, начало, конец);
    }
    QString textAtOffset(int где, QAccessible::TextBoundaryType граница, int* начало,
                         int* конец) const override {
        if (скрыт()) return нет_текста(начало, конец);
        return QAccessibleTextInterface::textAtOffset(у_курсора(где), граница, начало, конец);
    }

    // The cursor and the selection.
    int cursorPosition() const override { return поле()->cursorPosition(); }
    void setCursorPosition(int где) override { поле()->setCursorPosition(где); }
    int selectionCount() const override {
        int начало = 0, конец = 0;
        return выделено(&начало, &конец) ? 1 : 0;
    }
    void selection(int номер, int* начало, int* конец) const override {
        *начало = *конец = 0;
        if (номер != 0 || !выделено(начало, конец)) *начало = *конец = 0;
    }
    void addSelection(int начало, int конец) override { setSelection(0, начало, конец); }
    void removeSelection(int номер) override {
        if (номер == 0) поле()->deselect();
    }
    void setSelection(int номер, int начало, int конец) override {
        if (номер == 0) поле()->setSelection(начало, конец - начало);
    }

    // Where the characters stand.
    QRect characterRect(int где) const override {
        const QString знак = text(где, где + 1);
        if (знак.isEmpty()) return QRect();
        // The cursor's place is known; the character's is as far from it as the
        // text between them is wide.
        const QFontMetrics м(поле()->font());
        const QString& текст = поле()->text();
        const QRect курсор = поле()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = курсор.x() + м.horizontalAdvance(текст.left(где)) -
                      м.horizontalAdvance(текст.left(поле()->cursorPosition()));
        const QRect место(x, курсор.y(), м.horizontalAdvance(знак), курсор.height());
        return место.translated(поле()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& точка) const override {
        return поле()->cursorPositionAt(поле()->mapFromGlobal(точка));
    }
    void scrollToSubstring(int начало, int конец) override {
        поле()->setCursorPosition(конец);
        поле()->setCursorPosition(начало);
    }

    // Editing.
    void deleteText(int начало, int конец) override {
        поле()->setText(поле()->text().remove(начало, конец - начало));
    }
    void insertText(int где, const QString& текст) override {
        поле()->setText(поле()->text().insert(где, текст));
    }
    void replaceText(int начало, int конец, const QString& текст) override {
        поле()->setText(поле()->text().replace(начало, конец - начало, текст));
    }

  private:
    QLineEdit* поле() const { return static_cast<QLineEdit*>(widget()); }
    // The selection as a reader knows it: the box's own while it has the focus;
    // after Qt dropped it silently as the focus left, the one the reader heard,
    // so that a reader comparing the two does not say it was dropped.
    bool выделено(int* начало, int* конец) const {
        if (!поле()->hasFocus()) {
            const QVariant прежнее = поле()->property(выделение_для_читателя);
            if (прежнее.isValid()) {
                const QPoint п = прежнее.toPoint();
                const int длина = static_cast<int>(поле()->text().size());
                if (п.x() < п.y() && п.y() <= длина) {
                    *начало = п.x();
                    *конец = п.y();
                    return true;
                }
            }
        }
        if (!поле()->hasSelectedText()) return false;
        *начало = поле()->selectionStart();
        *конец = поле()->selectionEnd();
        return true;
    }
    bool скрыт() const { return поле()->echoMode() != QLineEdit::Normal; }
    // What a reader may read: the text, a password's as stars, nothing unechoed.
    QString видимый_текст() const {
        switch (поле()->echoMode()) {
            case QLineEdit::Normal:
                return поле()->text();
            case QLineEdit::NoEcho:
                return QString();
            default:
                return QString(поле()->text().size(), QLatin1Char('*'));
        }
    }
    int у_курсора(int где) const { return где == -2 ? cursorPosition() : где; }
    static QString нет_текста(int* начало, int* конец) {
        *начало = *конец = -1;
        return QString();
    }
};

// A row of a list of columns, as a child of the list, named by the row in
// words: where the arrows move the list while it is closed, the row it stands
// on now takes the focus for a reader, which says it.
class Ряд_списка : public QAccessibleInterface {
  public:
    Ряд_списка(QComboBox* список, int ряд) : список_(список), ряд_(ряд) {}

    bool isValid() const override { return список_ && ряд_ < список_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return список_ ? список_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return список_ ? интерфейс(список_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text что) const override {
        if (что != QAccessible::Name || !isValid()) return QString();
        return список_->model()->headerData(ряд_, Qt::Vertical, Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!список_) return QRect();
        return QRect(список_->mapToGlobal(QPoint(0, 0)), список_->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State с;
        с.focusable = true;
        с.selectable = true;
        if (!список_ || !список_->isVisible()) {
            с.invisible = true;
            return с;
        }
        с.selected = список_->currentIndex() == ряд_;
        с.focused = с.selected && список_->hasFocus() && !список_->view()->isVisible();
        return с;
    }

  private:
    QPointer<QComboBox> список_;
    int ряд_;
};

// A drop-down list as Qt tells it elsewhere than on Linux: its name, its text as
// its value, its drop-down and text field as its parts, and the action that
// opens the drop-down; besides, the captions that stand over it.
class Список : public QAccessibleWidget, public QAccessibleTextInterface, public Своё {
  public:
    explicit Список(QComboBox* список) : QAccessibleWidget(список, QAccessible::ComboBox) {}
    ~Список() override {
        for (const QAccessible::Id ид : ряды_) {
            if (ид != 0) QAccessible::deleteAccessibleInterface(ид);
        }
    }
    Список(const Список&) = delete;
    Список& operator=(const Список&) = delete;

    // Row `номер` of a list of columns as a child of its own.
    QAccessibleInterface* ряд(int номер) const {
        if (!столбцы() || номер < 0 || номер >= список()->count()) return nullptr;
        const auto i = static_cast<std::size_t>(номер);
        if (ряды_.size() <= i) ряды_.resize(i + 1, 0);
        if (ряды_[i] == 0) {
            ряды_[i] = QAccessible::registerAccessibleInterface(
                new Ряд_списка(const_cast<QComboBox*>(список()), номер));
        }
        return QAccessible::accessibleInterface(ряды_[i]);
    }

    void* interface_cast(QAccessible::InterfaceType какой) override {
        // The text of an editable list is its text field's; a list of columns
        // offers its row in words, which a reader takes for what the list shows.
        if (какой == QAccessible::TextInterface && столбцы())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(какой);
    }

    QString text(QAccessible::Text что) const override {
        if (что == QAccessible::Value) {
            if (список()->isEditable()) return список()->lineEdit()->text();
            if (столбцы()) return строка_словами();
            return список()->currentText();
        }
        return QAccessibleWidget::text(что);
    }

    // The row in words as a text of one line, read only.
    QString text(int начало, int конец) const override {
        if (начало > конец) return QString();
        return строка_словами().mid(начало, конец - начало);
    }
    int characterCount() const override { return static_cast<int>(строка_словами().size()); }
    QString attributes(int где, int* начало, int* конец) const override {
        return одним_куском(строка_словами().size(), где, начало, конец);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* начало, int* конец) const override { *начало = *конец = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    // The drop-down, the text field of an editable list, the rows of a list of columns.
    int childCount() const override {
        return частей() + (столбцы() ? static_cast<int>(список()->count()) : 0);
    }
    QAccessibleInterface* child(int номер) const override {
        if (номер == 0) return интерфейс(список()->view());
        if (номер == 1 && список()->isEditable()) return интерфейс(список()->lineEdit());
        return ряд(номер - частей());
    }
    int indexOfChild(const QAccessibleInterface* часть) const override {
        if (!часть) return -1;
        if (часть->object() == список()->view()) return 0;
        if (список()->isEditable() && часть->object() == список()->lineEdit()) return 1;
        for (std::size_t i = 0; i < ряды_.size(); ++i) {
            if (ряды_[i] != 0 && QAccessible::accessibleInterface(ряды_[i]) == часть)
                return частей() + static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!список()->isEditable()) return nullptr;
        const QLineEdit* поле = список()->lineEdit();
        const QRect где(поле->mapToGlobal(QPoint(0, 0)), поле->size());
        return где.contains(x, y) ? child(1) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State с = QAccessibleWidget::state();
        с.expandable = true;
        с.expanded = список()->view()->isVisible();
        с.editable = список()->isEditable();
        return с;
    }

    Связи relations(QAccessible::Relation какие) const override {
        Связи связи = QAccessibleWidget::relations(какие);
        if (какие & QAccessible::Label) {
            for (QWidget* п : подписи_поля(widget())) {
                if (QAccessibleInterface* и = интерфейс(п)) связи.append({и, QAccessible::Label});
            }
        }
        return связи;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& действие) const override {
        if (действие == showMenuAction() || действие == pressAction()) {
            return QStringLiteral("Раскрыть или закрыть список");
        }
        return QString();
    }
    void doAction(const QString& действие) override {
        if (действие != showMenuAction() && действие != pressAction()) return;
        if (список()->view()->isVisible()) {
            список()->hidePopup();
        } else {
            список()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* список() const { return static_cast<QComboBox*>(widget()); }
    int частей() const { return список()->isEditable() ? 2 : 1; }
    // The drop-down of a list of columns is a table.
    const QTableView* столбцы() const {
        return список()->isEditable() ? nullptr : qobject_cast<const QTableView*>(список()->view());
    }
    // The row the list stands on: the one picked, else the one last looked at in
    // the drop-down, else the first.
    int строка() const {
        if (список()->currentIndex() >= 0) return список()->currentIndex();
        const QModelIndex где = список()->view()->currentIndex();
        if (где.isValid()) return где.row();
        return список()->count() > 0 ? 0 : -1;
    }
    QString строка_словами() const {
        const int р = строка();
        if (р < 0) return QString();
        return список()->model()->headerData(р, Qt::Vertical, Qt::DisplayRole).toString();
    }

    mutable std::vector<QAccessible::Id> ряды_;
};

QAccessibleInterface* фабрика(const QString&, QObject* объект) {
    if (!объект || !объект->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(объект);
    if (const QVariant роль = w->property(роль_окна); роль.isValid() && w->isWindow()) {
        return new Окно_формы(w, static_cast<QAccessible::Role>(роль.toInt()));
    }
    if (w->property(подпись_для).isValid()) return new Подпись(w);
    if (w->property(текст_окна_).toBool()) {
        if (auto* н = qobject_cast<QLabel*>(w)) return new Текст_окна(н);
    }
    if (w->property(свой_список).toBool()) {
        if (auto* с = qobject_cast<QComboBox*>(w)) return new Список(с);
    }
    if (auto* п = qobject_cast<QLineEdit*>(w)) return new Поле(п);
    return nullptr;
}

// Qt makes a control's interface as soon as the control reports a change (a
// button does when it is given its caption) and keeps it; one made before the
// mark is dropped, so that the next question gets the marked one.
void обновить(QWidget* w) {
    QAccessible::installFactory(фабрика);
    QAccessibleInterface* и = интерфейс(w);
    if (и && !dynamic_cast<Своё*>(и))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(и));
}

}  // namespace

void окно(QWidget* окно, QAccessible::Role роль) {
    окно->setProperty(роль_окна, static_cast<int>(роль));
    обновить(окно);
}

void подпись(QWidget* кнопка, const QStringList& поля) {
    кнопка->setProperty(подпись_для, поля);
    обновить(кнопка);
}

void текст_окна(QWidget* надпись) {
    надпись->setProperty(текст_окна_, true);
    обновить(надпись);
}

void список(QComboBox* список) {
    список->setProperty(свой_список, true);
    обновить(список);
    if (список->isEditable()) return;
    // Up, Down, Home, End and the page keys move a closed list from row to row:
    // the row it comes to takes the focus for a reader, which says it.
    QObject::connect(список, &QComboBox::currentIndexChanged, список, [список](int номер) {
        if (!список->hasFocus() || список->view()->isVisible()) return;
        const auto* и = dynamic_cast<const Список*>(интерфейс(список));
        QAccessibleInterface* ряд = и ? и->ряд(номер) : nullptr;
        if (!ряд) return;
        QAccessibleEvent событие(ряд, QAccessible::Focus);
        сообщить_читателям(&событие);
    });
}

void поле(QLineEdit* поле) {
    обновить(поле);
}

void молча(QLineEdit* поле, const std::function<void()>& что) {
    // The line edit tells readers of its selection when the text control inside
    // it reports a change; that report is held back while `что` runs, and the
    // box is drawn anew once it is done.
    QObject* управление = nullptr;
    for (QObject* ч : поле->children()) {
        if (ч->inherits("QWidgetLineControl")) управление = ч;
    }
    const bool было = управление && управление->blockSignals(true);
    const QVariant выделение = поле->hasSelectedText()
                                   ? QVariant(QPoint(поле->selectionStart(), поле->selectionEnd()))
                                   : QVariant();
    что();
    // The focus left with the selection dropped: a reader still knows it as it was.
    поле->setProperty(выделение_для_читателя, поле->hasFocus() ? QVariant() : выделение);
    if (управление) управление->blockSignals(было);
    поле->update();
}

namespace {

class Молча_при_фокусе : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() != QEvent::FocusIn && событие->type() != QEvent::FocusOut)
            return QObject::eventFilter(объект, событие);
        auto* поле = static_cast<QLineEdit*>(объект);
        // The box's own handler runs here, its selection changes unreported.
        молча(поле, [&] { static_cast<QObject*>(поле)->event(событие); });
        return true;
    }
};

}  // namespace

void сообщить(QAccessibleEvent* событие) {
    сообщить_читателям(событие);
}

void слушать(std::function<void(QAccessibleEvent*)> с) {
    слушатель() = std::move(с);
}

void молча_при_фокусе(QLineEdit* поле) {
    поле->installEventFilter(new Молча_при_фокусе(поле));
}

}  // namespace формы::доступность
