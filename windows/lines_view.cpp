/*
 * Shows read-only text from a shared source of lines, laying out a line when it has to be painted
 * or measured. A place is a line number and a character boundary in it, and the selection is what
 * lies between якорь_ and курсор_, in either order. Keys and mouse work out a new place and hand
 * it to поставить_курсор, which limits it, scrolls to it and asks for a repaint. The vertical
 * scroll bar counts lines, the horizontal one pixels. Copying hands the clipboard an object that
 * shares the source and cuts the text out on request.
 */
#include "windows/lines_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace окна {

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
    // Expects the earlier place first; текст_между gives an empty string for a reversed pair, so
    // callers pass the min and max of anchor and cursor.
    Выделенное(std::shared_ptr<const Источник_строк> источник, Просмотр_строк::Место от,
               Просмотр_строк::Место до)
        : источник_(std::move(источник)), от_(от), до_(до) {}

    // Nothing is stored through setText, so the format has to be announced here for a reader to
    // come and ask retrieveData for it.
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& вид) const override { return вид == QLatin1String("text/plain"); }

  protected:
    QVariant retrieveData(const QString& вид, QMetaType) const override {
        if (вид != QLatin1String("text/plain")) return {};
        // Further requests reuse the string built for the first one. The cache is mutable because
        // this override is const.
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
    mutable bool готов_ = false;
};

// One line laid out unbroken in the box's font; `ширина` gets its width.
std::unique_ptr<QTextLayout> разметить(const QString& текст, const QFont& шрифт) {
    auto р = std::make_unique<QTextLayout>(текст, шрифт);
    QTextOption о;
    о.setWrapMode(QTextOption::NoWrap);
    р->setTextOption(о);
    // Keeps the shaped text after endLayout, as callers go on to measure or draw it.
    р->setCacheEnabled(true);
    р->beginLayout();
    // One line is enough, and callers rely on it through lineAt(0). No width is set, so endLayout
    // fits the whole text into it; an empty text still gives a line, on which the cursor can
    // stand.
    QTextLine л = р->createLine();
    if (л.isValid()) л.setPosition(QPointF(0, 0));
    р->endLayout();
    return р;
}

}  // namespace

Просмотр_строк::Просмотр_строк(QWidget* родитель) : QAbstractScrollArea(родитель) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Works before a source is given, since строк() then answers 1.
    обновить_полосы();
}

// Replaces the text and starts again at its top left corner with nothing selected. A null source
// is allowed and shows as one empty line. Clipboard objects made earlier keep their own share of
// the former source.
void Просмотр_строк::показать(std::shared_ptr<const Источник_строк> источник, QChar разделитель) {
    источник_ = std::move(источник);
    разделитель_ = разделитель;
    якорь_ = курсор_ = {};
    ширина_текста_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Comes after the new source and the zeroed width, from which both ranges are computed.
    обновить_полосы();
    viewport()->update();
}

// At least 1, even with no source or an empty one, so that строк() - 1 is a valid upper bound
// wherever a line number is clamped.
qsizetype Просмотр_строк::строк() const {
    return источник_ ? std::max<qsizetype>(источник_->строк(), 1) : 1;
}

// An empty answer outside the source also serves the single line that строк() reports for an empty
// source: there 0 >= 0 holds.
QString Просмотр_строк::строка(qsizetype номер) const {
    if (!источник_ || номер < 0 || номер >= источник_->строк()) return {};
    return источник_->строка(номер);
}

QString Просмотр_строк::текст() const {
    QString т;
    const qsizetype n = строк();
    for (qsizetype i = 0; i < n; ++i) {
        // The separator goes between lines and not after the last: three lines get two. A
        // selection is joined with a plain line feed instead.
        if (i > 0) т += разделитель_;
        т += строка(i);
    }
    return т;
}

QString Просмотр_строк::выделенный_текст() const {
    return источник_ ? текст_между(*источник_, std::min(якорь_, курсор_), std::max(якорь_, курсор_))
                     : QString();
}

QString Просмотр_строк::текст_между(const Источник_строк& источник, Место от, Место до) {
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

Просмотр_строк::Место Просмотр_строк::ограничить(Место м) const {
    // The line is limited first, because the limit for the character is that line's length.
    // Character 12 carried to a line of 5 becomes 5, and the next move starts from 5.
    м.строка = std::clamp<qsizetype>(м.строка, 0, строк() - 1);
    м.знак = std::clamp<qsizetype>(м.знак, 0, строка(м.строка).size());
    return м;
}

void Просмотр_строк::поставить_курсор(Место куда, bool выделяя) {
    курсор_ = ограничить(куда);
    // Unless the selection is being extended the anchor follows the cursor, which empties the
    // selection.
    if (!выделяя) якорь_ = курсор_;
    показать_курсор();
    viewport()->update();
}

void Просмотр_строк::выделить_всё() {
    якорь_ = {};
    // The huge character number is cut to the last line's length by ограничить. The view stays
    // where it is, as показать_курсор is not called.
    курсор_ = ограничить({строк() - 1, std::numeric_limits<qsizetype>::max()});
    viewport()->update();
    выделение_для_мыши();
}

void Просмотр_строк::копировать() const {
    if (!есть_выделение() || !источник_) return;
    // The clipboard takes ownership of the object.
    QGuiApplication::clipboard()->setMimeData(
        new Выделенное(источник_, std::min(якорь_, курсор_), std::max(якорь_, курсор_)),
        QClipboard::Clipboard);
}

// On X11 what is selected is offered to a middle click in another program.
void Просмотр_строк::выделение_для_мыши() const {
    QClipboard* буфер = QGuiApplication::clipboard();
    // With nothing selected the previous offer stays in place. Callers come here when a selection
    // is finished, not at each mouse move.
    if (есть_выделение() && источник_ && буфер->supportsSelection()) {
        буфер->setMimeData(
            new Выделенное(источник_, std::min(якорь_, курсор_), std::max(якорь_, курсор_)),
            QClipboard::Selection);
    }
}

int Просмотр_строк::высота_строки() const {
    // Rounded up to whole pixels so that rows do not overlap, and at least 1 because other methods
    // divide by it.
    return std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
}

int Просмотр_строк::строк_в_окне() const {
    // Counts whole rows only: 200 pixels between the margins with rows of 18 give 11. At least 1,
    // so that a very low window still pages and scrolls.
    return std::max(1, (viewport()->height() - 2 * поле) / высота_строки());
}

qsizetype Просмотр_строк::первая_видимая() const {
    return verticalScrollBar()->value();
}

void Просмотр_строк::обновить_полосы() {
    const int видно = строк_в_окне();
    QScrollBar* в = verticalScrollBar();
    в->setRange(0, static_cast<int>(std::max<qsizetype>(0, строк() - видно)));
    в->setSingleStep(1);
    в->setPageStep(видно);
    QScrollBar* г = horizontalScrollBar();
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
    // Put off to the event loop, since changing a range can move the bar and ask for another
    // repaint during this one. Passing this as the context drops the call if the box is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { обновить_полосы(); });
}

// In viewport coordinates, which may lie outside the viewport; показать_курсор tells from that how
// far to scroll.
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
    // Rounding down, not towards zero, matters above the text: 5 pixels above the first row, with
    // rows of 18, is -0.28 and gives -1, the line before. Dragging upwards scrolls because of
    // this.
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
    // Scrolls just far enough to bring the cursor to the nearer margin.
    if (где.left() < поле) {
        г->setValue(г->value() + где.left() - поле);
    } else if (где.right() > viewport()->width() - поле) {
        г->setValue(г->value() + где.right() - viewport()->width() + поле);
    }
}

void Просмотр_строк::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QPalette& п = palette();
    const int высота = высота_строки();
    const qsizetype первая = первая_видимая();
    // One line more than fits whole, for the row cut off by the lower edge.
    const qsizetype последняя = std::min(строк() - 1, первая + строк_в_окне());
    const Место от = std::min(якорь_, курсор_);
    const Место до = std::max(якорь_, курсор_);
    const qreal сдвиг = поле - horizontalScrollBar()->value();
    p.setPen(п.color(QPalette::Text));
    for (qsizetype i = первая; i <= последняя; ++i) {
        const QString т = строка(i);
        const auto р = разметить(т, font());
        const QPointF где(сдвиг, поле + static_cast<qreal>(i - первая) * высота);
        учесть_ширину(р->lineAt(0).naturalTextWidth());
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
                const qreal x = где.x() + р->lineAt(0).cursorToX(static_cast<int>(т.size()));
                p.fillRect(
                    QRectF(x, где.y(), QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')),
                           высота),
                    п.brush(QPalette::Highlight));
            }
        }
        р->draw(&p, где, выделение);
    }
    // Drawn last, over the text and the selection. It depends on the focus, so both focus handlers
    // ask for a repaint.
    if (hasFocus()) p.fillRect(место_знака(курсор_), п.color(QPalette::Text));
}

void Просмотр_строк::resizeEvent(QResizeEvent* событие) {
    QAbstractScrollArea::resizeEvent(событие);
    обновить_полосы();
}

// The offsets are not needed: painting reads the position from the scroll bars and redraws the
// visible rows.
void Просмотр_строк::scrollContentsBy(int, int) {
    viewport()->update();
}

void Просмотр_строк::changeEvent(QEvent* событие) {
    QAbstractScrollArea::changeEvent(событие);
    if (событие->type() == QEvent::FontChange) {
        // The widest line was measured in the former font; painting measures again and widens the
        // range as needed.
        ширина_текста_ = 0;
        обновить_полосы();
        viewport()->update();
    }
}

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
    // Forward passes the rest of the word and then the blanks, backward the blanks and then the
    // word. In "12:30  45" that leads from 0 to 7 and from 7 back to 0. At a line's edge the step
    // goes to the neighbouring line.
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
    // Each row pairs a move with its selecting form, so one switch serves both and выделяя alone
    // decides whether the anchor stays.
    for (const Ход& х : ходы) {
        const bool выделяя = е->matches(х.выделение);
        if (!выделяя && !е->matches(х.ход)) continue;
        Место м = курсор_;
        const qsizetype страница = строк_в_окне();
        // A result may run past the last line or past the line's length; поставить_курсор brings
        // it back into the text.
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
                м = {строк() - 1, std::numeric_limits<qsizetype>::max()};
                break;
            default:
                break;
        }
        поставить_курсор(м, выделяя);
        if (выделяя) выделение_для_мыши();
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
    // With Shift held the anchor stays and the click extends the selection.
    поставить_курсор(место_в_точке(е->position().toPoint()), е->modifiers() & Qt::ShiftModifier);
    тянем_ = true;
    мышь_ = е->position().toPoint();
}

void Просмотр_строк::mouseMoveEvent(QMouseEvent* е) {
    if (!тянем_ || !(е->buttons() & Qt::LeftButton)) return;
    мышь_ = е->position().toPoint();
    поставить_курсор(место_в_точке(мышь_), true);
    // Beyond the top or the bottom the text scrolls on while the button is held.
    if (!viewport()->rect().contains(мышь_)) {
        // A running timer is left alone: restarting it at each mouse move would put off its next
        // tick again and again.
        if (!прокрутка_мышью_.isActive()) прокрутка_мышью_.start(50, this);
    } else {
        прокрутка_мышью_.stop();
    }
}

void Просмотр_строк::timerEvent(QTimerEvent* е) {
    if (е->timerId() != прокрутка_мышью_.timerId()) {
        QAbstractScrollArea::timerEvent(е);
        return;
    }
    if (!тянем_) {
        прокрутка_мышью_.stop();
        return;
    }
    // A still mouse sends no events, so each tick repeats its last position. Scrolling has changed
    // the top line since, so the same point now means a further line.
    QPoint к = мышь_;
    // However far the pointer is outside, it counts as one row's height beyond the edge, which
    // keeps the scrolling speed even.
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
    выделение_для_мыши();
}

void Просмотр_строк::mouseDoubleClickEvent(QMouseEvent* е) {
    if (е->button() != Qt::LeftButton) return;
    // The word under the pointer: a run of characters between blanks.
    const Место м = место_в_точке(е->position().toPoint());
    const QString т = строка(м.строка);
    qsizetype а = м.знак, б = м.знак;
    // In "ab cd" place 4 widens to 3 and 5. On a blank or at the line's end both stay equal, and
    // the click only moves the cursor.
    if (а < т.size() && !пробел(т[а])) {
        while (а > 0 && !пробел(т[а - 1])) --а;
        while (б < т.size() && !пробел(т[б])) ++б;
    }
    // Set before the call, which leaves the anchor alone when extending. тянем_ is not set here,
    // so moving on with the button held does not stretch the word.
    якорь_ = {м.строка, а};
    поставить_курсор({м.строка, б}, true);
    выделение_для_мыши();
}

void Просмотр_строк::contextMenuEvent(QContextMenuEvent* е) {
    QMenu меню(this);
    QAction* копия = меню.addAction(QStringLiteral("Копировать"), [this] { копировать(); });
    // The menu exists only while it is open, so this mainly shows the key; keyPressEvent handles
    // it at other times.
    копия->setShortcut(QKeySequence::Copy);
    копия->setEnabled(есть_выделение());
    QAction* всё = меню.addAction(QStringLiteral("Выделить всё"), [this] { выделить_всё(); });
    всё->setShortcut(QKeySequence::SelectAll);
    меню.exec(е->globalPos());
}

void Просмотр_строк::focusInEvent(QFocusEvent* е) {
    QAbstractScrollArea::focusInEvent(е);
    viewport()->update();
}

void Просмотр_строк::focusOutEvent(QFocusEvent* е) {
    QAbstractScrollArea::focusOutEvent(е);
    viewport()->update();
}

}  // namespace окна
