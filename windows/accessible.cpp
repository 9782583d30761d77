#include "windows/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace формы::доступность {

namespace {

using Связи = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The marks live on the controls themselves and go with them.
constexpr char роль_окна[] = "формы_роль_окна";
constexpr char подпись_для[] = "формы_подпись_для";
constexpr char свой_список[] = "формы_список";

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

// A drop-down list as Qt tells it elsewhere than on Linux: its name, its text as
// its value, its drop-down and text field as its parts, and the action that
// opens the drop-down; besides, the captions that stand over it.
class Список : public QAccessibleWidget, public Своё {
  public:
    explicit Список(QComboBox* список) : QAccessibleWidget(список, QAccessible::ComboBox) {}

    QString text(QAccessible::Text что) const override {
        if (что == QAccessible::Value) {
            return список()->isEditable() ? список()->lineEdit()->text() : список()->currentText();
        }
        return QAccessibleWidget::text(что);
    }

    int childCount() const override { return список()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int номер) const override {
        if (номер == 0) return интерфейс(список()->view());
        if (номер == 1 && список()->isEditable()) return интерфейс(список()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* часть) const override {
        if (!часть) return -1;
        if (часть->object() == список()->view()) return 0;
        if (список()->isEditable() && часть->object() == список()->lineEdit()) return 1;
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
};

QAccessibleInterface* фабрика(const QString&, QObject* объект) {
    if (!объект || !объект->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(объект);
    if (const QVariant роль = w->property(роль_окна); роль.isValid() && w->isWindow()) {
        return new Окно_формы(w, static_cast<QAccessible::Role>(роль.toInt()));
    }
    if (w->property(подпись_для).isValid()) return new Подпись(w);
    if (w->property(свой_список).toBool()) {
        if (auto* с = qobject_cast<QComboBox*>(w)) return new Список(с);
    }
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

void список(QComboBox* список) {
    список->setProperty(свой_список, true);
    обновить(список);
}

}  // namespace формы::доступность
