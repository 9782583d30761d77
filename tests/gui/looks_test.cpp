// What a person sees and touches in every window: captions that fit their
// controls, the designed fonts, the program's icon, Tab in reading order, Enter
// on the focused button, and names that a screen reader can say.

#include <QAccessible>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <set>

#include "forms/lines_view.h"
#include "roads_support.h"
#include "support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/credits.h"
#include "windows/entry.h"
#include "windows/help.h"
#include "windows/menu.h"
#include "windows/pictures.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/title.h"
#include "windows/windows.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;
namespace Справка = окна::Справка;
namespace Тарифы = окна::Тарифы;

namespace {

using тест::GUI;

// Every window of the program, from the one list of them.
QStringList все_окна() {
    QStringList имена;
    for (const окна::Окно_программы& о : окна::все()) имена << о.имя;
    return имена;
}

// The window's own controls: the ones its table names, not Qt's inner parts.
bool свой(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

QList<QWidget*> элементы(QWidget* окно) {
    QList<QWidget*> э;
    for (QWidget* w : окно->findChildren<QWidget*>()) {
        if (свой(w)) э << w;
    }
    return э;
}

// The control a focused inner part (a list's text field, a tab bar) belongs to.
QWidget* владелец(QWidget* w) {
    while (w && !свой(w)) w = w->parentWidget();
    return w;
}

QRect в_окне(const QWidget* w, const QWidget* окно) {
    return QRect(w->mapTo(окно, QPoint(0, 0)), w->size());
}

QString имя(const QWidget* w) {
    return w->objectName();
}

QString доступное_имя(QWidget* w) {
    QAccessibleInterface* и = QAccessible::queryAccessibleInterface(w);
    return и ? и->text(QAccessible::Name) : QString();
}

class Облик : public тест::Дороги {
  protected:
    // Each window on its own, as it opens from its design.
    QWidget* открыть(const QString& окно) {
        QWidget* w = формы::показать(окно);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        тест::обработать_события();
        return w;
    }
    void закрыть(const QString& окно) {
        формы::выгрузить(окно);
        тест::обработать_события();
        формы::сбросить_окончание();
    }
};

// Where the text of a caption must stay inside its control.
void проверить_надпись(QWidget* w) {
    SCOPED_TRACE(имя(w).toStdString());
    if (auto* к = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton о;
        о.initFrom(к);
        о.text = к->text();
        о.features =
            к->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        const QRect поле = к->style()->subElementRect(QStyle::SE_PushButtonContents, &о, к);
        const QRect нужно = к->fontMetrics().boundingRect(поле, Qt::AlignCenter, к->text());
        EXPECT_TRUE(поле.contains(нужно)) << "нужно " << нужно.width() << "×" << нужно.height()
                                          << ", есть " << поле.width() << "×" << поле.height();
    } else if (auto* н = qobject_cast<QLabel*>(w)) {
        const QRect поле = н->contentsRect();
        const QFontMetrics мера(н->font());
        for (const QString& слово :
             н->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            EXPECT_LE(мера.horizontalAdvance(слово), поле.width()) << слово.toStdString();
        }
        const QRect нужно =
            мера.boundingRect(QRect(0, 0, поле.width(), 10000), Qt::TextWordWrap, н->text());
        EXPECT_LE(нужно.height(), поле.height());
    } else if (auto* ф = qobject_cast<QCheckBox*>(w)) {
        EXPECT_LE(ф->sizeHint().width(), ф->width());
        EXPECT_LE(ф->sizeHint().height(), ф->height());
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        EXPECT_LE(w->sizeHint().height(), w->height());
    } else if (auto* т = qobject_cast<QTabWidget*>(w)) {
        // Every day's tab in sight at once, without scroll arrows.
        EXPECT_LE(т->tabBar()->sizeHint().width(), т->width());
        const QRect последняя = т->tabBar()->tabRect(т->count() - 1);
        EXPECT_LE(последняя.right(), т->width());
    }
}

// Controls side by side never cover each other, except what the design lays over
// a band or a field: the report's button on its title band, the result window's
// headings on the interval list (whose drop-down button they leave free).
void проверить_соседей(QWidget* родитель) {
    QList<QWidget*> соседи;
    for (QWidget* w : родитель->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (свой(w) && w->isVisibleTo(родитель->window())) соседи << w;
    }
    for (int i = 0; i < соседи.size(); ++i) {
        QWidget* а = соседи[i];
        SCOPED_TRACE(имя(а).toStdString());
        EXPECT_TRUE(родитель->rect().contains(а->geometry()));
        for (int j = i + 1; j < соседи.size(); ++j) {
            QWidget* б = соседи[j];
            if (!а->geometry().intersects(б->geometry())) continue;
            QWidget* внутри = а->geometry().contains(б->geometry()) ? б : а;
            QWidget* снаружи = внутри == а ? б : а;
            EXPECT_TRUE(снаружи->geometry().contains(внутри->geometry()) &&
                        (qobject_cast<QLabel*>(внутри) || qobject_cast<QLabel*>(снаружи)))
                << имя(а).toStdString() << " и " << имя(б).toStdString();
            if (auto* список = qobject_cast<QComboBox*>(снаружи)) {
                QStyleOptionComboBox о;
                о.initFrom(список);
                const QRect кнопка =
                    список->style()
                        ->subControlRect(QStyle::CC_ComboBox, &о, QStyle::SC_ComboBoxArrow, список)
                        .translated(список->pos());
                EXPECT_FALSE(внутри->geometry().intersects(кнопка)) << имя(внутри).toStdString();
            }
        }
    }
}

TEST_F(Облик, в_каждом_окне_надписи_помещаются_и_элементы_не_налезают_друг_на_друга) {
    for (const QString& о : все_окна()) {
        SCOPED_TRACE(о.toStdString());
        QWidget* окно = открыть(о);
        for (QWidget* w : элементы(окно)) проверить_надпись(w);
        проверить_соседей(окно);
        if (auto* т = окно->findChild<QTabWidget*>()) {
            for (int i = 0; i < т->count(); ++i) проверить_соседей(т->widget(i));
        }
        // The same icon on every window, drawn sharp at launcher and title-bar sizes.
        EXPECT_EQ(окно->windowIcon().cacheKey(), окна::значок().cacheKey());
        for (int размер : {16, 48, 256}) {
            EXPECT_FALSE(окно->windowIcon().pixmap(размер).isNull()) << размер;
        }
        закрыть(о);
    }
}

TEST_F(Облик, титульное_окно_рисует_свою_картинку) {
    QWidget* титул = открыть(окна::Титул::имя);
    const QImage снимок = титул->grab().toImage();
    const QRgb фон = QColor("#FFE0C0").rgb();
    qsizetype другого_цвета = 0;
    for (int y = 0; y < снимок.height(); ++y) {
        for (int x = 0; x < снимок.width(); ++x) другого_цвета += снимок.pixel(x, y) != фон;
    }
    // Globe, clock, card and coins cover a good part of the window.
    EXPECT_GT(другого_цвета, снимок.width() * снимок.height() / 5);
    // The button's face colour fills its whole rectangle over the picture, the
    // corners outside its rounded bevel too.
    const QRect место_кнопки = титул->findChild<QWidget*>(QStringLiteral("Меню"))->geometry();
    for (const QPoint угол : {место_кнопки.topLeft(), место_кнопки.topRight(),
                              место_кнопки.bottomLeft(), место_кнопки.bottomRight()}) {
        EXPECT_EQ(снимок.pixel(угол), QColor("#C0C0C0").rgb()) << угол.x() << ", " << угол.y();
    }

    // What the window shows is the SVG picture at its size, around the button:
    // at the sizes the build drew it for (96 and 192 dots per inch), and at any
    // other size the window takes.
    ASSERT_EQ(титул->size(), QSize(окна::ширина_готовой_картинки, окна::высота_готовой_картинки));
    QSvgRenderer рисунок(QStringLiteral(":/vremiks/title.svg"));
    for (const QSize размер : {титул->size(), титул->size() * 2, QSize(900, 545)}) {
        SCOPED_TRACE(размер.width());
        титул->setFixedSize(размер);
        тест::обработать_события();
        const QImage показано = титул->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage svg(размер, QImage::Format_RGB32);
        svg.fill(QColor("#FFE0C0"));
        QPainter p(&svg);
        рисунок.render(&p, QRectF(QPointF(0, 0), QSizeF(размер)));
        p.end();
        ASSERT_EQ(показано.size(), svg.size());
        const QRect кнопка = титул->findChild<QWidget*>(QStringLiteral("Меню"))->geometry();
        qsizetype иначе = 0;
        for (int y = 0; y < svg.height(); ++y) {
            for (int x = 0; x < svg.width(); ++x) {
                if (кнопка.contains(x, y)) continue;
                const QRgb а = показано.pixel(x, y), б = svg.pixel(x, y);
                иначе += std::abs(qRed(а) - qRed(б)) > 2 || std::abs(qGreen(а) - qGreen(б)) > 2 ||
                         std::abs(qBlue(а) - qBlue(б)) > 2;
            }
        }
        EXPECT_EQ(иначе, 0);
    }
}

// On a machine with the designed fonts they are used; elsewhere the metric-compatible
// Liberation faces stand in for them, so every caption keeps its designed length.
TEST_F(Облик, задуманные_шрифты_берутся_метрически_совместимыми) {
    struct Случай {
        const QString& окно;
        const char* элемент;
        const char* задуманный;
        const char* замена;
    };
    const Случай случаи[] = {
        {окна::Титул::имя, "Меню", "Times New Roman", "Liberation Serif"},
        {окна::Отчет11::имя, "ВыводОтчета", "Courier New", "Liberation Mono"},
        {окна::Меню::имя, "Старт", "Arial", "Liberation Sans"},
        {окна::Ввод_данных::имя, "час_нач", "Arial", "Liberation Sans"},
    };
    int проверено = 0;
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.элемент);
        QWidget* окно = открыть(с.окно);
        auto* w = окно->findChild<QWidget*>(QString::fromUtf8(с.элемент));
        ASSERT_NE(w, nullptr);
        const QString семейство = QFontInfo(w->font()).family();
        if (QFontDatabase::hasFamily(QString::fromUtf8(с.задуманный))) {
            EXPECT_EQ(семейство, QString::fromUtf8(с.задуманный));
            ++проверено;
        } else if (QFontDatabase::hasFamily(QString::fromUtf8(с.замена))) {
            EXPECT_EQ(семейство, QString::fromUtf8(с.замена));
            ++проверено;
        }
        закрыть(с.окно);
    }
    if (проверено == 0) GTEST_SKIP() << "нет ни задуманных шрифтов, ни шрифтов Liberation";
}

// Every letter of every caption and text is in the font the control resolved to,
// so no Cyrillic letter falls back to another face or to an empty box.
TEST_F(Облик, кириллица_есть_в_шрифте_каждого_элемента) {
    for (const QString& о : все_окна()) {
        SCOPED_TRACE(о.toStdString());
        QWidget* окно = открыть(о);
        QList<QPair<QString, QFont>> тексты = {{окно->windowTitle(), окно->font()}};
        for (QWidget* w : элементы(окно)) {
            if (auto* к = qobject_cast<QAbstractButton*>(w)) тексты.append({к->text(), к->font()});
            if (auto* н = qobject_cast<QLabel*>(w)) тексты.append({н->text(), н->font()});
            if (auto* п = qobject_cast<QLineEdit*>(w)) тексты.append({п->text(), п->font()});
            if (auto* т = qobject_cast<QPlainTextEdit*>(w)) {
                тексты.append({т->toPlainText(), т->font()});
            }
            if (auto* п = dynamic_cast<формы::Просмотр_строк*>(w))
                тексты.append({п->текст(), п->font()});
            if (auto* в = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < в->count(); ++i)
                    тексты.append({в->tabText(i), в->tabBar()->font()});
            }
        }
        for (const auto& [текст, шрифт] : тексты) {
            const QFontMetrics мера(шрифт);
            for (const char32_t знак : текст.toUcs4()) {
                if (QChar::isSpace(знак)) continue;
                EXPECT_TRUE(мера.inFontUcs4(знак))
                    << QFontInfo(шрифт).family().toStdString() << ": "
                    << QString::fromUcs4(&знак, 1).toStdString() << " в «"
                    << текст.left(40).toStdString() << "»";
            }
        }
        закрыть(о);
    }
}

// Reading order: rows from top to bottom, a row being the controls whose heights
// overlap, and left to right within a row.
QStringList по_порядку_чтения(const QList<QWidget*>& элементы, QWidget* окно) {
    struct Место {
        QString имя;
        QRect где;
    };
    std::vector<Место> места;
    for (QWidget* w : элементы) {
        // A tab control is reached through its tab bar, which is where it stands.
        const QWidget* цель = w->focusProxy() ? w->focusProxy() : w;
        места.push_back({имя(w), в_окне(цель, окно)});
    }
    std::sort(места.begin(), места.end(),
              [](const Место& а, const Место& б) { return а.где.top() < б.где.top(); });
    std::vector<std::vector<Место>> ряды;
    int низ_ряда = -1;
    for (const Место& м : места) {
        if (ряды.empty() || м.где.top() > низ_ряда) ряды.emplace_back();
        ряды.back().push_back(м);
        низ_ряда = std::max(низ_ряда, м.где.bottom());
    }
    QStringList порядок;
    for (auto& ряд : ряды) {
        std::sort(ряд.begin(), ряд.end(), [](const Место& а, const Место& б) {
            return std::pair(а.где.left(), а.где.top()) < std::pair(б.где.left(), б.где.top());
        });
        for (const Место& м : ряд) порядок << м.имя;
    }
    return порядок;
}

TEST_F(Облик, tab_обходит_каждое_окно_в_порядке_чтения) {
    for (const QString& о : все_окна()) {
        SCOPED_TRACE(о.toStdString());
        QWidget* окно = открыть(о);
        QList<QWidget*> доступные;
        for (QWidget* w : элементы(окно)) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(окно) && w->isEnabled()) {
                доступные << w;
            }
        }
        const QStringList ожидаемый = по_порядку_чтения(доступные, окно);
        if (ожидаемый.isEmpty()) {
            закрыть(о);
            continue;
        }
        окно->findChild<QWidget*>(ожидаемый.first())->setFocus(Qt::TabFocusReason);
        QStringList пройденный = {имя(владелец(QApplication::focusWidget()))};
        for (qsizetype i = 1; i <= ожидаемый.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = владелец(QApplication::focusWidget());
            ASSERT_NE(w, nullptr);
            пройденный << имя(w);
        }
        // Once round the window and back to the first control.
        EXPECT_EQ(пройденный, ожидаемый + QStringList{ожидаемый.first()});
        закрыть(о);
    }
}

// The window's own controls that Tab reaches, by name.
QStringList под_tab(QWidget* окно) {
    QStringList имена;
    for (QWidget* w : элементы(окно)) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(окно) && w->isEnabled())
            имена << имя(w);
    }
    return имена;
}

// Enter presses the button that has the focus, in every window, reached as the
// user reaches it; as a window opens, it presses the button the window's row
// names (or nothing). The default button of a window stays its default after
// the focus has passed over it.
TEST_F(Облик, enter_нажимает_кнопку_с_фокусом) {
    for (const окна::Окно_программы& о : окна::все()) {
        SCOPED_TRACE(о.имя.toStdString());
        const тест::Дорога путь = тест::дорога(о.имя);
        SCOPED_TRACE(тест::описание(путь));
        // As the window opens.
        новый_случай_с_данными();
        QWidget* w = пройти(путь, о.имя);
        QStringList кнопки;
        for (const QString& название : под_tab(w)) {
            if (w->findChild<QPushButton*>(название)) кнопки << название;
        }
        QTest::keyClick(в_фокусе(w), Qt::Key_Return);
        тест::обработать_события();
        const тест::Итог_шага по_клавише = итог();
        новый_случай_с_данными();
        пройти(путь, о.имя);
        if (о.по_enter) нажать(*о.по_enter);
        тест::сравнить(по_клавише, итог());

        for (const QString& кнопка : кнопки) {
            SCOPED_TRACE(кнопка.toStdString());
            новый_случай_с_данными();
            QWidget* окно_ = пройти(путь, о.имя);
            QWidget* фокус = окно_->findChild<QPushButton*>(кнопка);
            фокус->setFocus(Qt::TabFocusReason);
            QTest::keyClick(фокус, Qt::Key_Return);
            тест::обработать_события();
            const тест::Итог_шага нажата_клавишей = итог();
            новый_случай_с_данными();
            пройти(путь, о.имя);
            нажать(о.имя, кнопка);
            тест::сравнить(нажата_клавишей, итог());
        }
    }

    // "ok" stays the entry window's default when Tab has passed over it.
    новый_случай();
    в_меню();
    нажать(Меню::Старт);
    QWidget* ввод = окно(окна::Ввод_данных::имя);
    ввод->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ввод));
    auto* ok = Ввод_данных::OK();
    ok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), ok);
    EXPECT_TRUE(ok->isDefault());
}

// Buttons, labels and the check box are named by their captions read as one line,
// without the dash or sign a caption opens with; a box by what it holds, never by
// the number it happens to show.
TEST_F(Облик, элементы_названы_для_экранного_диктора) {
    for (const QString& о : все_окна()) {
        SCOPED_TRACE(о.toStdString());
        QWidget* окно = открыть(о);
        std::set<QString> имена_полей;
        for (QWidget* w : элементы(окно)) {
            SCOPED_TRACE(имя(w).toStdString());
            const QString названо = доступное_имя(w);
            QString подпись;
            if (auto* к = qobject_cast<QAbstractButton*>(w)) подпись = к->text();
            if (auto* н = qobject_cast<QLabel*>(w)) подпись = н->text();
            if (!подпись.isEmpty()) {
                const QString строка = подпись.simplified();
                ASSERT_TRUE(строка.endsWith(названо)) << названо.toStdString();
                const QString пропущено = строка.chopped(названо.size());
                EXPECT_TRUE(std::none_of(пропущено.begin(), пропущено.end(), [](QChar с) {
                    return с.isLetterOrNumber();
                })) << названо.toStdString();
                EXPECT_TRUE(!названо.isEmpty() && названо.front().isLetterOrNumber())
                    << названо.toStdString();
                continue;
            }
            QString текст;
            if (auto* п = qobject_cast<QLineEdit*>(w)) {
                текст = п->text();
            } else if (auto* с = qobject_cast<QComboBox*>(w)) {
                текст = с->currentText();
            } else if (auto* т = qobject_cast<QPlainTextEdit*>(w)) {
                текст = т->toPlainText();
            } else if (auto* п = dynamic_cast<формы::Просмотр_строк*>(w)) {
                текст = п->текст();
            } else {
                continue;
            }
            // What the reader is told, a drop-down list's included (Qt's own would
            // tell its text as its name on Linux).
            const QString названо_полю = доступное_имя(w);
            EXPECT_FALSE(названо_полю.isEmpty());
            EXPECT_NE(названо_полю, имя(w));
            if (!текст.isEmpty()) {
                EXPECT_NE(названо_полю, текст);
            }
            EXPECT_TRUE(имена_полей.insert(названо_полю).second)
                << "то же имя у двух полей: " << названо_полю.toStdString();
        }
        закрыть(о);
    }
}

// Escape does what the window's row says, by every road to it, from the focus
// as the window opens and from each of its controls that Tab reaches: in the windows whose way back
// loses nothing (the report, help, the card value, the questions, the charts) it
// goes where that way back goes, and the credits close as their frame closes
// them; the windows that hold what was typed stay as they are.
TEST_F(Облик, escape_ведёт_туда_же_куда_кнопка_назад) {
    using Клавиша = окна::Клавиша_escape;
    const auto нажать_escape = [this](QWidget* окно_, const QString& из) {
        if (!из.isEmpty()) окно_->findChild<QWidget*>(из)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(в_фокусе(окно_), Qt::Key_Escape);
        тест::обработать_события();
        EXPECT_FALSE(закончена());
        EXPECT_TRUE(сообщения.isEmpty());
    };
    for (const окна::Окно_программы& о : окна::все()) {
        SCOPED_TRACE(о.имя.toStdString());
        for (const тест::Дорога& путь : тест::дороги(о.имя)) {
            SCOPED_TRACE(тест::описание(путь));
            новый_случай_с_данными();
            const QPointer<QWidget> w = пройти(путь, о.имя);
            const QStringList до = видимые();
            const QStringList откуда = QStringList{QString()} + под_tab(w);
            if (о.по_escape == Клавиша::Ничего) {
                for (const QString& из : откуда) {
                    SCOPED_TRACE(из.toStdString());
                    нажать_escape(w, из);
                    ASSERT_EQ(видимые(), до);
                    ASSERT_FALSE(w.isNull());
                }
                continue;
            }
            QStringList закрыто = до;
            закрыто.removeAll(о.имя);
            тест::Итог_шага назад;
            if (о.по_escape == Клавиша::Назад) {
                ASSERT_TRUE(о.назад != nullptr) << "Escape ведёт назад, а дороги назад у окна нет";
                новый_случай_с_данными();
                пройти(путь, о.имя);
                нажать(*о.назад);
                назад = итог();
                EXPECT_NE(назад.видимые, до);
            }
            for (const QString& из : откуда) {
                SCOPED_TRACE(из.toStdString());
                новый_случай_с_данными();
                нажать_escape(пройти(путь, о.имя), из);
                if (о.по_escape == Клавиша::Назад) {
                    тест::сравнить(итог(), назад);
                } else {
                    EXPECT_EQ(видимые(), закрыто);
                }
            }
        }
    }
}

}  // namespace
