/*
 * Shows a long read-only text from a shared source of lines, laying out a line only when it is
 * painted or when a place in it is measured. An anchor and a cursor, each a line and a character,
 * hold the selection that keys, mouse, clipboard and screen reader share. Moves by key, mouse or
 * reader end in the same two setters, which clamp the place, scroll to it, repaint and then tell
 * the reader. The reader counts in flat offsets over the whole text, so a table of line starts,
 * grown on demand, converts between offsets and places. A new source resets all of this, since
 * places and line starts hold for one source alone.
 */
#include "forms/lines_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "forms/accessible.h"

namespace формы {

namespace {

// A separator between words for double clicks and Ctrl+arrows: the blanks that
// line up the columns.
bool пробел(QChar с) {
    return с.isSpace();
}

// What is selected, for the clipboard: the text is made only when a program
// asks for it (a selection of the whole report runs to millions of characters),
// from the lines the box was given, so it stays there when the box is gone.
class Выделенное final : public QMimeData {
  public:
    Выделенное(std::shared_ptr<const Источник_строк> источник, Просмотр_строк::Место от,
               Просмотр_строк::Место до)
        : источник_(std::move(источник)), от_(от), до_(до) {}

    // What is listed here, what hasFormat admits and what retrieveData answers must stay the same
    // one format. A program that merely asks which formats there are does not cause the text to be
    // made.
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& вид) const override { return вид == QLatin1String("text/plain"); }

  protected:
    // Makes the text at the first request and hands the kept copy to later ones. The method is
    // const in the base class, hence the mutable fields.
    QVariant retrieveData(const QString& вид, QMetaType) const override {
        if (вид != QLatin1String("text/plain")) return {};
        if (!готов_) {
            текст_ = Просмотр_строк::текст_между(*источник_, от_, до_);
            готов_ = true;
        }
        return текст_;
    }

  private:
    std::shared_ptr<const Источник_строк> источник_;
    Просмотр_строк::Место от_, до_;
    mutable QString текст_;
    // Kept apart from the text, so that an empty result also counts as made.
    mutable bool готов_ = false;
};

// One line laid out unbroken in the box's font; `ширина` gets its width.
std::unique_ptr<QTextLayout> разметить(const QString& текст, const QFont& шрифт) {
    auto р = std::make_unique<QTextLayout>(текст, шрифт);
    // With wrapping off, the callers can measure and draw through lineAt(0) alone, whatever the
    // width of the box.
    QTextOption о;
    о.setWrapMode(QTextOption::NoWrap);
    р->setTextOption(о);
    р->setCacheEnabled(true);
    р->beginLayout();
    // An empty text gets a line too, so lineAt(0) holds for blank lines. No width is set here:
    // endLayout then fits the line without a limit.
    QTextLine л = р->createLine();
    if (л.isValid()) л.setPosition(QPointF(0, 0));
    р->endLayout();
    return р;
}

// Where a screen reader reads a text: what makes up the character, the word or
// the line at a place, as the half-open run [начало, конец) of the text.
struct Отрезок {
    qsizetype начало = 0;
    qsizetype конец = 0;
};

// The box as a read-only text of many lines. Every answer is made from the lines
// it covers and the lengths of the lines before it: the whole text never is.
class Текст_для_читателя final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // The role says editable text so that readers offer their text commands; state() below then
    // marks it read-only.
    explicit Текст_для_читателя(Просмотр_строк* вид)
        : QAccessibleWidget(вид, QAccessible::EditableText) {}

    // The cast to the text interface has to come before the turn into void*: with two base classes
    // the two subobjects lie at different addresses, and the caller casts the bare pointer
    // straight back.
    void* interface_cast(QAccessible::InterfaceType тип) override {
        if (тип == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(тип);
    }

    QAccessible::State state() const override {
        QAccessible::State с = QAccessibleWidget::state();
        с.readOnly = true;
        с.editable = false;
        с.multiLine = true;
        с.selectableText = true;
        return с;
    }

    // Its value would be the whole text: a reader asks for it through the text
    // interface, a piece at a time.
    QString text(QAccessible::Text что) const override {
        if (что == QAccessible::Value) return {};
        return QAccessibleWidget::text(что);
    }

    // There is at most one selection, number 0, given in text order whichever way it was made. For
    // another number, or with nothing selected, both ends are 0.
    void selection(int номер, int* начало, int* конец) const override {
        *начало = *конец = 0;
        if (номер != 0 || !вид()->есть_выделение()) return;
        *начало = static_cast<int>(вид()->смещение(std::min(вид()->якорь(), вид()->курсор())));
        *конец = static_cast<int>(вид()->смещение(std::max(вид()->якорь(), вид()->курсор())));
    }
    int selectionCount() const override { return вид()->есть_выделение() ? 1 : 0; }
    void addSelection(int начало, int конец) override { setSelection(0, начало, конец); }
    void removeSelection(int номер) override {
        // Putting the cursor where it already stands, without extending, pulls the anchor onto it
        // and so drops the selection.
        if (номер == 0) вид()->поставить_курсор(вид()->курсор());
    }
    // The start becomes the anchor and the end the cursor. A reversed pair is kept as it is, which
    // leaves the cursor at the front of the selection.
    void setSelection(int номер, int начало, int конец) override {
        if (номер != 0) return;
        вид()->выделить(вид()->место_смещения(начало), вид()->место_смещения(конец));
    }

    int cursorPosition() const override {
        return static_cast<int>(вид()->смещение(вид()->курсор()));
    }
    void setCursorPosition(int место) override {
        вид()->поставить_курсор(вид()->место_смещения(место));
    }

    // A negative end means up to the end of the text. Offsets out of range are clamped on their
    // way to places, and a reversed pair gives an empty text.
    QString text(int начало, int конец) const override {
        if (конец < 0) конец = characterCount();
        return вид()->текст_между(вид()->место_смещения(начало), вид()->место_смещения(конец));
    }

    QString textAtOffset(int место, QAccessible::TextBoundaryType граница, int* начало,
                         int* конец) const override {
        return вернуть(отрезок(место, граница), начало, конец);
    }
    // Finds the run at the place, then the run holding the character just before it. For words in
    // "ab cd", place 4 lies in [3, 5), so the answer is the run at 2: [0, 3), "ab ". Before the
    // first run there is an empty one at 0.
    QString textBeforeOffset(int место, QAccessible::TextBoundaryType граница, int* начало,
                             int* конец) const override {
        const Отрезок о = отрезок(место, граница);
        if (о.начало <= 0) return вернуть({0, 0}, начало, конец);
        return вернуть(отрезок(static_cast<int>(о.начало) - 1, граница), начало, конец);
    }
    // The end of a run is the first character of the next, so it serves as the place to look at.
    // When the run reaches the end of the text, the answer is an empty run there.
    QString textAfterOffset(int место, QAccessible::TextBoundaryType граница, int* начало,
                            int* конец) const override {
        const Отрезок о = отрезок(место, граница);
        const qsizetype всего = вид()->знаков();
        if (о.конец >= всего) return вернуть({всего, всего}, начало, конец);
        return вернуть(отрезок(static_cast<int>(о.конец), граница), начало, конец);
    }

    int characterCount() const override { return static_cast<int>(вид()->знаков()); }

    QRect characterRect(int место) const override {
        const Просмотр_строк::Место м = вид()->место_смещения(место);
        const QString строка = вид()->строка(м.строка);
        // A place at the end of a line has no character of its own, so it gets the width of a
        // blank.
        const QFontMetrics мера(вид()->font());
        const int ширина = м.знак < строка.size() ? мера.horizontalAdvance(строка[м.знак])
                                                  : мера.horizontalAdvance(QLatin1Char(' '));
        // This is the cursor's rectangle, one pixel wide and in viewport coordinates; it is
        // widened to the character and then moved to screen coordinates, which readers expect.
        QRect r = вид()->место_знака(м);
        r.setWidth(std::max(1, ширина));
        r.moveTopLeft(вид()->viewport()->mapToGlobal(r.topLeft()));
        return r;
    }
    // The test against the viewport comes first because место_в_точке answers with the nearest
    // place for a point anywhere, even far outside the box.
    int offsetAtPoint(const QPoint& точка) const override {
        const QPoint в_окне = вид()->viewport()->mapFromGlobal(точка);
        if (!вид()->viewport()->rect().contains(в_окне)) return -1;
        return static_cast<int>(вид()->смещение(вид()->место_в_точке(в_окне)));
    }
    void scrollToSubstring(int начало, int) override {
        const qsizetype строка = вид()->место_смещения(начало).строка;
        QScrollBar* полоса = вид()->verticalScrollBar();
        // The vertical bar counts in lines and its page step is the number of whole lines shown,
        // so this compares line numbers. A line already in view causes no scrolling; another one
        // is brought to the top as far as the range allows.
        if (строка < полоса->value() || строка >= полоса->value() + полоса->pageStep()) {
            полоса->setValue(static_cast<int>(строка));
        }
    }

    // One run of plain text over the line at `место`: a reader that is given no
    // run at all splits the line there.
    QString attributes(int место, int* начало, int* конец) const override {
        const Отрезок о = отрезок(место, QAccessible::LineBoundary);
        *начало = static_cast<int>(о.начало);
        *конец = static_cast<int>(о.конец);
        return {};
    }

  private:
    // The constructor accepts no other widget, so the static cast holds.
    Просмотр_строк* вид() const { return static_cast<Просмотр_строк*>(widget()); }

    QString вернуть(Отрезок о, int* начало, int* конец) const {
        *начало = static_cast<int>(о.начало);
        *конец = static_cast<int>(о.конец);
        return вид()->текст_между(вид()->место_смещения(о.начало), вид()->место_смещения(о.конец));
    }

    // The run of the given kind holding the character at `место`; at the very end
    // of the text, an empty run there. A line's run takes its line feed along.
    Отрезок отрезок(int место_, QAccessible::TextBoundaryType граница) const {
        const qsizetype всего = вид()->знаков();
        // A reader may ask about a place outside the text, so it is clamped rather than refused.
        const qsizetype место = std::clamp<qsizetype>(место_, 0, всего);
        // Tested before the end of the text is, so that the whole text is given for a place at the
        // very end as well.
        if (граница == QAccessible::NoBoundary) return {0, всего};
        if (место >= всего) return {всего, всего};
        if (граница == QAccessible::CharBoundary) return {место, место + 1};
        const Просмотр_строк::Место м = вид()->место_смещения(место);
        const qsizetype начало_строки = место - м.знак;
        // The start of the next line lies behind this line's line feed, which is how the run takes
        // the line feed along. The last line has none and ends with the text.
        const qsizetype конец_строки =
            м.строка + 1 < вид()->строк() ? вид()->смещение({м.строка + 1, 0}) : всего;
        // Sentences, paragraphs and the other kinds are answered with the line.
        if (граница != QAccessible::WordBoundary) return {начало_строки, конец_строки};
        // A word and the blanks after it, up to the next word of the line.
        const QString т = вид()->строка(м.строка);
        // The start of the line counts as a word start even when a blank stands there, so leading
        // blanks make a run of their own.
        const auto начало_слова = [&т](qsizetype i) {
            return i == 0 || (!т[i].isSpace() && т[i - 1].isSpace());
        };
        // On the line feed, the last character of the line stands in for it, so the line feed
        // belongs to the last word's run. In "ab cd" followed by another line, place 5 is the line
        // feed: the search starts at 4, goes back to 3, and the run is [3, 6).
        qsizetype а = std::min(м.знак, т.size() - 1);
        // An empty line has no character to start from; its run is the line feed alone. The index
        // computed above is -1 here and must not be used.
        if (т.isEmpty()) return {начало_строки, конец_строки};
        while (а > 0 && !начало_слова(а)) --а;
        qsizetype б = std::min(м.знак, т.size() - 1) + 1;
        while (б < т.size() && !начало_слова(б)) ++б;
        return {начало_строки + а, б < т.size() ? начало_строки + б : конец_строки};
    }
};

// A part of the box that is no widget: its status line, never shown, the one
// message in it and the message's text, where a reader hears the caption of the
// column a word stands in. Orca says a notification inside a status bar by the
// labels in it alone, after what the move itself made it say, and shows that
// text on a braille display.
class Часть final : public QAccessibleInterface {
  public:
    // A parent id of 0 means that the box itself is the parent. The parts are therefore made from
    // the outside in, each with the id of the one before.
    Часть(Просмотр_строк* вид, QAccessible::Role роль, QAccessible::Id родитель)
        : вид_(вид), роль_(роль), родитель_(родитель) {}

    // The pointer to the box turns null when the box is destroyed, and the part then reports
    // itself invalid instead of reaching for it.
    bool isValid() const override { return вид_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return вид_ ? вид_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The status line is the box's; the box does not list it among its parts.
    QAccessibleInterface* parent() const override {
        if (родитель_ != 0) return QAccessible::accessibleInterface(родитель_);
        return вид_ ? QAccessible::queryAccessibleInterface(вид_.data()) : nullptr;
    }
    QAccessibleInterface* child(int номер) const override {
        return номер == 0 && часть != 0 ? QAccessible::accessibleInterface(часть) : nullptr;
    }
    int childCount() const override { return часть != 0 ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* ч) const override {
        return ч && ч == child(0) ? 0 : -1;
    }
    QString text(QAccessible::Text что) const override {
        return что == QAccessible::Name ? имя : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return роль_; }
    QAccessible::State state() const override {
        QAccessible::State с;
        // Just the status line calls itself invisible; the message and its text do not.
        с.invisible = роль_ == QAccessible::StatusBar;
        return с;
    }

    QAccessible::Id часть = 0;  // the one part inside, if any
    QString имя;

  private:
    QPointer<Просмотр_строк> вид_;
    QAccessible::Role роль_;
    QAccessible::Id родитель_;
};

// Goes by the object's real type and not by the class name given. Null leaves the object to the
// other factories.
QAccessibleInterface* интерфейс_просмотра(const QString&, QObject* объект) {
    if (auto* вид = dynamic_cast<Просмотр_строк*>(объект)) return new Текст_для_читателя(вид);
    return nullptr;
}

}  // namespace

Просмотр_строк::Просмотр_строк(QWidget* родитель) : QAbstractScrollArea(родитель) {
    // A static local is initialised once, so the factory is installed with the first box and not
    // again for later ones.
    static const bool читатель = (QAccessible::installFactory(интерфейс_просмотра), true);
    (void)читатель;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // The background is filled before paintEvent runs, which therefore draws nothing but the text,
    // the selection and the cursor.
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    обновить_полосы();
}

Просмотр_строк::~Просмотр_строк() {
    // The parts were registered with QAccessible and are released by their ids. An id of 0 means
    // that no caption has been said and nothing was made.
    for (const QAccessible::Id ид : части_) {
        if (ид != 0) QAccessible::deleteAccessibleInterface(ид);
    }
}

// Takes a share in the source and forgets what was tied to the former one: cursor, anchor, line
// starts, widest line and the last caption said. The line starts are not checked against the
// source later, so its lines must not change while it is shown.
void Просмотр_строк::показать(std::shared_ptr<const Источник_строк> источник, QChar разделитель) {
    источник_ = std::move(источник);
    строка_подписи_ = -1;
    разделитель_ = разделитель;
    якорь_ = курсор_ = {};
    начала_ = {0};
    ширина_текста_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Comes after the source is set and the width cleared, as the ranges are computed from both.
    обновить_полосы();
    viewport()->update();
}

// Never less than 1: without a source, or with an empty one, there is a single empty line for the
// cursor to stand on. The clamps up to строк() - 1 rely on this.
qsizetype Просмотр_строк::строк() const {
    return источник_ ? std::max<qsizetype>(источник_->строк(), 1) : 1;
}

// Out of range gives an empty text, which is also how the single line of an empty source comes
// about.
QString Просмотр_строк::строка(qsizetype номер) const {
    if (!источник_ || номер < 0 || номер >= источник_->строк()) return {};
    return источник_->строка(номер);
}

// Joins the lines with the separator given to показать, while текст_между uses a line feed. Both
// are one character long, so offsets fit either text.
QString Просмотр_строк::текст() const {
    QString т;
    const qsizetype n = строк();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0) т += разделитель_;
        т += строка(i);
    }
    return т;
}

QString Просмотр_строк::выделенный_текст() const {
    return источник_ ? текст_между(*источник_, std::min(якорь_, курсор_), std::max(якорь_, курсор_))
                     : QString();
}

QString Просмотр_строк::текст_между(Место от, Место до) const {
    return источник_ ? текст_между(*источник_, ограничить(от), ограничить(до)) : QString();
}

// Extends the table so that it covers the given line: entry i is the offset of the first character
// of line i, with one character added for each line feed. Lines of 3, 0 and 5 characters start at
// 0, 4 and 5. The table is a cache filled from const methods, and it asks for lengths alone, so
// the source's длина must agree with the size of its строка.
void Просмотр_строк::досчитать_начала(qsizetype до_строки) const {
    if (начала_.empty()) начала_.push_back(0);
    const qsizetype последняя = std::min(до_строки, строк() - 1);
    while (static_cast<qsizetype>(начала_.size()) <= последняя) {
        // The last line with a known start; its length gives the start of the next one.
        const qsizetype i = static_cast<qsizetype>(начала_.size()) - 1;
        const qsizetype длина = источник_ && i < источник_->строк() ? источник_->длина(i) : 0;
        начала_.push_back(начала_.back() + длина + 1);
    }
}

// The start of the last line plus its length, as no line feed follows it: with lines of 3, 0 and 5
// characters, 5 + 5 = 10. The first call goes through the lengths of all lines; later ones find
// the table ready.
qsizetype Просмотр_строк::знаков() const {
    const qsizetype последняя = строк() - 1;
    досчитать_начала(последняя);
    const qsizetype длина =
        источник_ && последняя < источник_->строк() ? источник_->длина(последняя) : 0;
    return начала_[static_cast<std::size_t>(последняя)] + длина;
}

// The inverse of место_смещения for places within the text; others are clamped first, which also
// keeps the index into the table in range.
qsizetype Просмотр_строк::смещение(Место м) const {
    м = ограничить(м);
    досчитать_начала(м.строка);
    return начала_[static_cast<std::size_t>(м.строка)] + м.знак;
}

// Turns a flat offset into a line and a character. A negative offset becomes the start of the
// text, one past the end becomes its end.
Просмотр_строк::Место Просмотр_строк::место_смещения(qsizetype смещение) const {
    смещение = std::max<qsizetype>(смещение, 0);
    if (начала_.empty()) начала_.push_back(0);
    // The lines' lengths up to the one the place lies in, and no further.
    while (static_cast<qsizetype>(начала_.size()) < строк() && начала_.back() <= смещение) {
        досчитать_начала(static_cast<qsizetype>(начала_.size()));
    }
    const auto за = std::upper_bound(начала_.begin(), начала_.end(), смещение);
    const auto строка_ = static_cast<qsizetype>(за - начала_.begin()) - 1;
    return ограничить({строка_, смещение - начала_[static_cast<std::size_t>(строка_)]});
}

// Called after the cursor and the anchor have changed, with their former values, and reports just
// what differs.
void Просмотр_строк::сообщить_читателю(Место прежний_курсор, Место прежний_якорь) const {
    // Offsets may need the lengths of many lines, so they are not computed when nobody listens.
    if (!QAccessible::isActive()) return;
    auto* сам = const_cast<Просмотр_строк*>(this);
    if (курсор_ != прежний_курсор) {
        QAccessibleTextCursorEvent курсор(сам, static_cast<int>(смещение(курсор_)));
        QAccessible::updateAccessibility(&курсор);
    }
    // A selection that has just vanished must be reported too, or the reader would go on believing
    // in it; the event then carries two equal ends.
    const bool было = прежний_якорь != прежний_курсор;
    if ((было || есть_выделение()) && (курсор_ != прежний_курсор || якорь_ != прежний_якорь)) {
        QAccessibleTextSelectionEvent выделение(
            сам, static_cast<int>(смещение(std::min(якорь_, курсор_))),
            static_cast<int>(смещение(std::max(якорь_, курсор_))));
        QAccessible::updateAccessibility(&выделение);
    }
}

// The position of a caption in the list is the column number that the source's столбец returns.
void Просмотр_строк::подписать_столбцы(QStringList подписи) {
    подписи_ = std::move(подписи);
}

// The caption of the column in which the first non-blank character of the run stands. It is empty
// when the run spans two lines, holds nothing but blanks, or lies in a column without a caption.
QString Просмотр_строк::подпись_слова(Место от, Место до) const {
    if (!источник_ || от.строка != до.строка) return {};
    const QString т = строка(от.строка);
    for (qsizetype к = std::max<qsizetype>(от.знак, 0); к < std::min(до.знак, т.size()); ++к) {
        if (пробел(т[к])) continue;
        const int столбец = источник_->столбец(от.строка, к);
        return столбец >= 0 && столбец < подписи_.size() ? подписи_[столбец] : QString();
    }
    return {};
}

void Просмотр_строк::сказать_столбец(Место от, Место до) {
    const QString подпись = подпись_слова(от, до);
    if (подпись.isEmpty()) {
        // Over a line end or blanks: the next word is told its caption again.
        строка_подписи_ = -1;
        return;
    }
    // The first index of the caption stands for the column, so columns that share a caption count
    // as one.
    const int столбец = static_cast<int>(подписи_.indexOf(подпись));
    // Further words in the same column of the same line are passed over in silence.
    if (от.строка == строка_подписи_ && столбец == столбец_подписи_) return;
    строка_подписи_ = от.строка;
    столбец_подписи_ = столбец;
    // Made when the first caption is to be said, then kept and reused until the box is destroyed.
    if (части_[0] == 0) {
        // The status line, its message, the message's text.
        QAccessible::Id родитель = 0;
        Часть* выше = nullptr;
        const QAccessible::Role роли[] = {QAccessible::StatusBar, QAccessible::Notification,
                                          QAccessible::StaticText};
        for (std::size_t i = 0; i < части_.size(); ++i) {
            auto* часть = new Часть(this, роли[i], родитель);
            // Registering yields the id by which the next part finds its parent and the destructor
            // finds the part. The part made before this one then gets it as its only child.
            родитель = части_[i] = QAccessible::registerAccessibleInterface(часть);
            if (выше) выше->часть = родитель;
            выше = часть;
        }
    }
    // The text must be in place before the event below, because a reader fetches it in answer to
    // that event.
    static_cast<Часть*>(QAccessible::accessibleInterface(части_[2]))->имя = подпись;
    // Shown anew, the message is said.
    QAccessibleEvent событие(QAccessible::accessibleInterface(части_[1]), QAccessible::ObjectShow);
    доступность::сообщить(&событие);
}

QString Просмотр_строк::текст_между(const Источник_строк& источник, Место от, Место до) {
    // This also answers for an empty source, where both places are the start, before a line is
    // asked for.
    if (от >= до) return {};
    if (от.строка == до.строка) return источник.строка(от.строка).mid(от.знак, до.знак - от.знак);
    QString т = источник.строка(от.строка).mid(от.знак);
    for (qsizetype i = от.строка + 1; i < до.строка; ++i) {
        т += QChar(u'\n');
        т += источник.строка(i);
    }
    т += QChar(u'\n');
    т += источник.строка(до.строка).left(до.знак);
    return т;
}

// The line is settled first because the limit for the character is the length of that line. A
// character equal to the length is allowed: it is the place behind the last one.
Просмотр_строк::Место Просмотр_строк::ограничить(Место м) const {
    м.строка = std::clamp<qsizetype>(м.строка, 0, строк() - 1);
    м.знак = std::clamp<qsizetype>(м.знак, 0, строка(м.строка).size());
    return м;
}

void Просмотр_строк::поставить_курсор(Место куда, bool выделяя) {
    // Kept for the reader, who is told of the move by comparing the old places with the new.
    const Место курсор = курсор_, якорь = якорь_;
    курсор_ = ограничить(куда);
    // The anchor follows the cursor unless a selection is being extended; equal places mean that
    // nothing is selected.
    if (!выделяя) якорь_ = курсор_;
    показать_курсор();
    viewport()->update();
    сообщить_читателю(курсор, якорь);
}

// The first place becomes the anchor and the second the cursor, in either order, so the view
// scrolls to the second.
void Просмотр_строк::выделить(Место от, Место до) {
    const Место курсор = курсор_, якорь = якорь_;
    якорь_ = ограничить(от);
    курсор_ = ограничить(до);
    показать_курсор();
    viewport()->update();
    сообщить_читателю(курсор, якорь);
}

void Просмотр_строк::выделить_всё() {
    const Место курсор = курсор_, якорь = якорь_;
    якорь_ = {};
    // The huge character number is cut by ограничить to the end of the last line. The view is not
    // scrolled there: it stays on the lines being read.
    курсор_ = ограничить({строк() - 1, std::numeric_limits<qsizetype>::max()});
    viewport()->update();
    выделение_для_мыши();
    сообщить_читателю(курсор, якорь);
}

// With nothing selected the clipboard keeps what it had. The clipboard takes ownership of the
// object given to it.
void Просмотр_строк::копировать() const {
    if (!есть_выделение() || !источник_) return;
    QGuiApplication::clipboard()->setMimeData(
        new Выделенное(источник_, std::min(якорь_, курсор_), std::max(якорь_, курсор_)),
        QClipboard::Clipboard);
}

// On X11 what is selected is offered to a middle click in another program.
void Просмотр_строк::выделение_для_мыши() const {
    QClipboard* буфер = QGuiApplication::clipboard();
    // An empty selection leaves the former offer in place, and platforms without such a clipboard
    // are passed over.
    if (есть_выделение() && источник_ && буфер->supportsSelection()) {
        буфер->setMimeData(
            new Выделенное(источник_, std::min(якорь_, курсор_), std::max(якорь_, курсор_)),
            QClipboard::Selection);
    }
}

// Rounded up to whole pixels so that lines do not overlap, and at least 1 because other methods
// divide by it.
int Просмотр_строк::высота_строки() const {
    return std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
}

// Counts whole lines between the margins. With a margin of 4, a height of 108 and lines of 20
// pixels it is (108 - 8) / 20 = 5. It stays at 1 in a box too low for a line, so that paging still
// moves.
int Просмотр_строк::строк_в_окне() const {
    return std::max(1, (viewport()->height() - 2 * поле) / высота_строки());
}

// The vertical bar counts lines, not pixels, so its value is the number of the top line.
qsizetype Просмотр_строк::первая_видимая() const {
    return verticalScrollBar()->value();
}

void Просмотр_строк::обновить_полосы() {
    const int видно = строк_в_окне();
    QScrollBar* в = verticalScrollBar();
    // With 100 lines and 30 in view the range is 0 to 70; at 70 the last line, 99, stands at the
    // bottom.
    в->setRange(0, static_cast<int>(std::max<qsizetype>(0, строк() - видно)));
    в->setSingleStep(1);
    в->setPageStep(видно);
    QScrollBar* г = horizontalScrollBar();
    // The horizontal bar counts pixels and knows the widest line painted so far, as measuring
    // every line of a long text would be slow.
    const int ширина = static_cast<int>(std::ceil(ширина_текста_)) + 2 * поле;
    г->setRange(0, std::max(0, ширина - viewport()->width()));
    г->setSingleStep(std::max(1, static_cast<int>(QFontMetricsF(font()).averageCharWidth())));
    г->setPageStep(viewport()->width());
}

// A line wider than any painted before widens the range of the horizontal scroll
// bar, after the paint.
void Просмотр_строк::учесть_ширину(qreal ширина) {
    if (ширина <= ширина_текста_) return;
    ширина_текста_ = ширина;
    // A new range may show the scroll bar and resize the viewport, which must not happen in the
    // middle of a paint. With the box as context, the call is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { обновить_полосы(); });
}

// The cursor's rectangle in viewport coordinates, both scroll positions taken into account. For a
// place out of view it lies outside the viewport, and показать_курсор uses this to tell how far to
// scroll.
QRect Просмотр_строк::место_знака(Место м) const {
    const QString т = строка(м.строка);
    const auto р = разметить(т, font());
    const qreal x =
        поле +
        р->lineAt(0).cursorToX(static_cast<int>(std::clamp<qsizetype>(м.знак, 0, т.size()))) -
        horizontalScrollBar()->value();
    const int y = поле + static_cast<int>(м.строка - первая_видимая()) * высота_строки();
    return QRect(static_cast<int>(std::round(x)), y, 1, высота_строки());
}

Просмотр_строк::Место Просмотр_строк::место_в_точке(QPoint точка) const {
    Место м;
    // Rounds down and not towards zero: 5 pixels above the text, with lines of 20, must give line
    // -1 relative to the top one, where integer division would give 0. Dragging above the box
    // depends on this to scroll up.
    const qsizetype строка_ =
        первая_видимая() +
        static_cast<qsizetype>(std::floor(static_cast<double>(точка.y() - поле) / высота_строки()));
    м.строка = std::clamp<qsizetype>(строка_, 0, строк() - 1);
    const auto р = разметить(строка(м.строка), font());
    // The character boundary nearest to the point.
    м.знак = р->lineAt(0).xToCursor(точка.x() - поле + horizontalScrollBar()->value(),
                                    QTextLine::CursorBetweenCharacters);
    return м;
}

void Просмотр_строк::показать_курсор() {
    QScrollBar* в = verticalScrollBar();
    if (курсор_.строка < в->value()) {
        в->setValue(static_cast<int>(курсор_.строка));
    } else if (курсор_.строка >= в->value() + строк_в_окне()) {
        в->setValue(static_cast<int>(курсор_.строка - строк_в_окне() + 1));
    }
    const QRect где = место_знака(курсор_);
    QScrollBar* г = horizontalScrollBar();
    if (где.left() < поле) {
        // The difference is negative here, so the bar moves back until the cursor stands at the
        // left margin.
        г->setValue(г->value() + где.left() - поле);
    } else if (где.right() > viewport()->width() - поле) {
        г->setValue(г->value() + где.right() - viewport()->width() + поле);
    }
}

void Просмотр_строк::paintEvent(QPaintEvent*) {
    QPainter кисть(viewport());
    const QPalette& п = palette();
    const int высота = высота_строки();
    const qsizetype первая = первая_видимая();
    // One line more than fits whole, for the part of a line that may show at the bottom.
    const qsizetype последняя = std::min(строк() - 1, первая + строк_в_окне());
    const Место от = std::min(якорь_, курсор_);
    const Место до = std::max(якорь_, курсор_);
    const qreal сдвиг = поле - horizontalScrollBar()->value();
    кисть.setPen(п.color(QPalette::Text));
    for (qsizetype i = первая; i <= последняя; ++i) {
        const QString т = строка(i);
        const auto разметка = разметить(т, font());
        const QPointF где(сдвиг, поле + static_cast<qreal>(i - первая) * высота);
        учесть_ширину(разметка->lineAt(0).naturalTextWidth());
        QList<QTextLayout::FormatRange> выделение;
        if (от != до && i >= от.строка && i <= до.строка) {
            // The selected part on its own background; a selected line end shows
            // as a blank behind the line.
            const qsizetype а = i == от.строка ? от.знак : 0;
            const qsizetype б = i == до.строка ? до.знак : т.size();
            QTextLayout::FormatRange часть;
            часть.start = static_cast<int>(а);
            часть.length = static_cast<int>(б - а);
            часть.format.setBackground(п.brush(QPalette::Highlight));
            часть.format.setForeground(п.brush(QPalette::HighlightedText));
            выделение << часть;
            if (i < до.строка) {
                const qreal x = где.x() + разметка->lineAt(0).cursorToX(static_cast<int>(т.size()));
                кисть.fillRect(
                    QRectF(x, где.y(), QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')),
                           высота),
                    п.brush(QPalette::Highlight));
            }
        }
        разметка->draw(&кисть, где, выделение);
    }
    // Drawn last, over the text, and just while the box has the focus; this is why both focus
    // events repaint the viewport.
    if (hasFocus()) кисть.fillRect(место_знака(курсор_), п.color(QPalette::Text));
}

void Просмотр_строк::resizeEvent(QResizeEvent* событие) {
    QAbstractScrollArea::resizeEvent(событие);
    // The page sizes and ranges follow from the size of the viewport.
    обновить_полосы();
}

// Repaints everything instead of shifting pixels, as the vertical distance given here is in lines.
void Просмотр_строк::scrollContentsBy(int, int) {
    viewport()->update();
}

void Просмотр_строк::changeEvent(QEvent* событие) {
    QAbstractScrollArea::changeEvent(событие);
    if (событие->type() == QEvent::FontChange) {
        // Widths measured in the old font no longer hold; the next paint measures the visible
        // lines anew.
        ширина_текста_ = 0;
        обновить_полосы();
        viewport()->update();
    }
}

// One character forward or back, where a line end counts as a step: from behind the last character
// the next place is the start of the following line, and back again. At either end of the text the
// place stays as it is.
Просмотр_строк::Место Просмотр_строк::соседнее(Место м, int шаг) const {
    if (шаг < 0) {
        if (м.знак > 0) return {м.строка, м.знак - 1};
        if (м.строка > 0) return {м.строка - 1, строка(м.строка - 1).size()};
        return м;
    }
    if (м.знак < строка(м.строка).size()) return {м.строка, м.знак + 1};
    if (м.строка + 1 < строк()) return {м.строка + 1, 0};
    return м;
}

// The start of the next word (направление 1) or of this or the previous one (-1).
Просмотр_строк::Место Просмотр_строк::край_слова(Место м, int направление) const {
    // In "ab  cd" a step forward from 0 passes the word and the blanks and lands on 4. A step back
    // from 5 lands on 4, and from 4 on 0. At the end of a line, or going back from its start, the
    // step merely crosses the line break.
    const QString т = строка(м.строка);
    qsizetype к = м.знак;
    if (направление > 0) {
        if (к >= т.size()) return соседнее(м, 1);
        while (к < т.size() && !пробел(т[к])) ++к;
        while (к < т.size() && пробел(т[к])) ++к;
    } else {
        if (к == 0) return соседнее(м, -1);
        while (к > 0 && пробел(т[к - 1])) --к;
        while (к > 0 && !пробел(т[к - 1])) --к;
    }
    return {м.строка, к};
}

void Просмотр_строк::keyPressEvent(QKeyEvent* е) {
    if (е == QKeySequence::SelectAll) {
        выделить_всё();
        return;
    }
    if (е == QKeySequence::Copy) {
        копировать();
        return;
    }
    struct Ход {
        QKeySequence::StandardKey ход, выделение;
    };
    // Each move is paired with the one that extends the selection. The switch below goes by the
    // plain move alone, so a pair added here needs a case there.
    static constexpr Ход ходы[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
    };
    for (const Ход& х : ходы) {
        const bool выделяя = е->matches(х.выделение);
        if (!выделяя && !е->matches(х.ход)) continue;
        Место м = курсор_;
        const qsizetype страница = строк_в_окне();
        switch (х.ход) {
            case QKeySequence::MoveToNextChar:
                м = соседнее(м, 1);
                break;
            case QKeySequence::MoveToPreviousChar:
                м = соседнее(м, -1);
                break;
            case QKeySequence::MoveToNextWord:
                м = край_слова(м, 1);
                break;
            case QKeySequence::MoveToPreviousWord:
                м = край_слова(м, -1);
                break;
            case QKeySequence::MoveToNextLine:
                // May go past the last line, as поставить_курсор clamps it; the character number
                // is likewise cut to the length of the new line.
                ++м.строка;
                break;
            case QKeySequence::MoveToPreviousLine:
                м.строка = std::max<qsizetype>(0, м.строка - 1);
                break;
            case QKeySequence::MoveToNextPage:
                м.строка += страница;
                break;
            case QKeySequence::MoveToPreviousPage:
                м.строка = std::max<qsizetype>(0, м.строка - страница);
                break;
            case QKeySequence::MoveToStartOfLine:
                м.знак = 0;
                break;
            case QKeySequence::MoveToEndOfLine:
                м.знак = строка(м.строка).size();
                break;
            case QKeySequence::MoveToStartOfDocument:
                м = {};
                break;
            case QKeySequence::MoveToEndOfDocument:
                // The character number is cut to the end of the last line when the cursor is set.
                м = {строк() - 1, std::numeric_limits<qsizetype>::max()};
                break;
            default:
                break;
        }
        // Taken before the move: the run between the old and the new cursor is what the caption is
        // looked up for.
        const Место было = курсор_;
        поставить_курсор(м, выделяя);
        if (выделяя) выделение_для_мыши();
        const bool по_словам =
            х.ход == QKeySequence::MoveToNextWord || х.ход == QKeySequence::MoveToPreviousWord;
        if (по_словам && !выделяя) {
            // The word a reader reads is the one the cursor went over.
            сказать_столбец(std::min(было, курсор_), std::max(было, курсор_));
        } else {
            // After any other move the next step by words says its caption again, even in the same
            // column.
            строка_подписи_ = -1;
        }
        return;
    }
    // Nothing typed is kept: the key goes on to the window (Enter, Escape, Tab).
    е->ignore();
}

void Просмотр_строк::mousePressEvent(QMouseEvent* е) {
    if (е->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(е);
        return;
    }
    // With Shift the anchor stays, so the selection reaches from where it was to the click.
    поставить_курсор(место_в_точке(е->position().toPoint()), е->modifiers() & Qt::ShiftModifier);
    строка_подписи_ = -1;
    тянем_ = true;
    // Remembered for the timer, which has no pointer position of its own.
    мышь_ = е->position().toPoint();
}

void Просмотр_строк::mouseMoveEvent(QMouseEvent* е) {
    if (!тянем_ || !(е->buttons() & Qt::LeftButton)) return;
    мышь_ = е->position().toPoint();
    поставить_курсор(место_в_точке(мышь_), true);
    // Beyond the top or the bottom the text scrolls on while the button is held.
    if (!viewport()->rect().contains(мышь_)) {
        // A running timer is not started again, or steady movement of the pointer would keep
        // putting off the next step.
        if (!прокрутка_мышью_.isActive()) прокрутка_мышью_.start(50, this);
    } else {
        прокрутка_мышью_.stop();
    }
}

// Scrolls on while the pointer rests outside the box, where no mouse events arrive to do it.
void Просмотр_строк::timerEvent(QTimerEvent* е) {
    if (е->timerId() != прокрутка_мышью_.timerId()) {
        QAbstractScrollArea::timerEvent(е);
        return;
    }
    if (!тянем_) {
        прокрутка_мышью_.stop();
        return;
    }
    QPoint к = мышь_;
    // A pointer beyond an edge is treated as one line height away, however far it is, so the speed
    // stays even. Setting the cursor there brings its line into view, and that is what scrolls.
    if (к.y() < 0) к.setY(-высота_строки());
    if (к.y() >= viewport()->height()) к.setY(viewport()->height() + высота_строки());
    поставить_курсор(место_в_точке(к), true);
}

void Просмотр_строк::mouseReleaseEvent(QMouseEvent* е) {
    if (е->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(е);
        return;
    }
    тянем_ = false;
    прокрутка_мышью_.stop();
    // The selection is offered once, when the drag is over, and not at each movement.
    выделение_для_мыши();
}

void Просмотр_строк::mouseDoubleClickEvent(QMouseEvent* е) {
    if (е->button() != Qt::LeftButton) return;
    // The word under the pointer: a run of characters between blanks.
    const Место м = место_в_точке(е->position().toPoint());
    const QString т = строка(м.строка);
    // On a blank or at a line end both bounds stay equal, so the double click just places the
    // cursor. In "ab cd", character 1 widens to the run from 0 to 2.
    qsizetype а = м.знак, б = м.знак;
    if (а < т.size() && !пробел(т[а])) {
        while (а > 0 && !пробел(т[а - 1])) --а;
        while (б < т.size() && !пробел(т[б])) ++б;
    }
    выделить({м.строка, а}, {м.строка, б});
    выделение_для_мыши();
}

void Просмотр_строк::contextMenuEvent(QContextMenuEvent* е) {
    QMenu меню(this);
    // The shortcuts set on the actions show the keys beside the names; while the menu is closed,
    // keyPressEvent handles them.
    QAction* копия = меню.addAction(QStringLiteral("Копировать"), [this] { копировать(); });
    копия->setShortcut(QKeySequence::Copy);
    копия->setEnabled(есть_выделение());
    QAction* всё = меню.addAction(QStringLiteral("Выделить всё"), [this] { выделить_всё(); });
    всё->setShortcut(QKeySequence::SelectAll);
    меню.exec(е->globalPos());
}

void Просмотр_строк::focusInEvent(QFocusEvent* е) {
    QAbstractScrollArea::focusInEvent(е);
    // Shows the cursor, which is painted just with the focus.
    viewport()->update();
}

void Просмотр_строк::focusOutEvent(QFocusEvent* е) {
    QAbstractScrollArea::focusOutEvent(е);
    // Takes the cursor away again; the selection stays visible.
    viewport()->update();
}

}  // namespace формы
