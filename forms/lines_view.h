#pragma once
// A read-only box over many lines of text: only the rows in sight are asked for,
// laid out and painted, so opening it costs the same for ten lines as for tens of
// thousands. The lines come from a source that makes any one of them when it is
// needed. The user scrolls to every line, selects with the mouse and the keyboard,
// selects all and copies; nothing can be typed into it. A screen reader reads it
// as a text (its lines joined by line feeds) through Qt's accessible text
// interface, character, word and line at a time, and follows the cursor; the
// text is never made whole for it.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace формы {

// Where the lines of a Просмотр_строк come from: their number and the text of
// any one of them (without its line end), asked for only when it is shown,
// measured or copied.
class Источник_строк {
  public:
    virtual ~Источник_строк() = default;
    virtual qsizetype строк() const = 0;
    virtual QString строка(qsizetype номер) const = 0;  // from 0
    // The number of characters of a line; a source that knows it without making
    // the line says so.
    virtual qsizetype длина(qsizetype номер) const { return строка(номер).size(); }
    // For lines laid out as the rows of a table: the column, from 0, the character
    // at `знак` of line `номер` stands in; -1 where there is none.
    virtual int столбец(qsizetype номер, qsizetype знак) const {
        (void)номер;
        (void)знак;
        return -1;
    }
};

// Without Q_OBJECT (moc takes no Cyrillic names): found by its name and told
// apart with dynamic_cast, as формы::найти_элемент does.
class Просмотр_строк : public QAbstractScrollArea {
  public:
    // A place in the text: a line and the number of characters before it in that line.
    struct Место {
        qsizetype строка = 0;
        qsizetype знак = 0;
        auto operator<=>(const Место&) const = default;
    };

    explicit Просмотр_строк(QWidget* родитель = nullptr);
    ~Просмотр_строк() override;
    Просмотр_строк(const Просмотр_строк&) = delete;
    Просмотр_строк& operator=(const Просмотр_строк&) = delete;

    // Shows the lines of `источник`, whose text separates them by `разделитель`;
    // scrolled to the top, nothing selected.
    void показать(std::shared_ptr<const Источник_строк> источник, QChar разделитель);

    qsizetype строк() const;
    QString строка(qsizetype номер) const;
    // The text shown, its lines joined by the separator the source's text has.
    QString текст() const;

    // What is selected, its lines joined by a line feed: the line end of the
    // desktop's clipboard and of the programs the text is pasted into.
    QString выделенный_текст() const;
    bool есть_выделение() const { return якорь_ != курсор_; }
    // The text from one place to another of `источник`, its lines joined as above.
    static QString текст_между(const Источник_строк& источник, Место от, Место до);
    // The same of the lines shown.
    QString текст_между(Место от, Место до) const;
    Место курсор() const { return курсор_; }
    Место якорь() const { return якорь_; }
    // Puts the cursor at `куда`; with `выделяя` the selection runs from the anchor to it.
    void поставить_курсор(Место куда, bool выделяя = false);
    void выделить_всё();
    // Selects from one place to another, the cursor at `до`.
    void выделить(Место от, Место до);
    // Puts what is selected on the clipboard (nothing when nothing is selected).
    void копировать() const;

    // The text as a screen reader has it: its lines joined by a line feed, places
    // in it counted in characters from its start. Only the lengths of the lines
    // before a place are asked for; the lengths are kept once known.
    qsizetype знаков() const;
    qsizetype смещение(Место место) const;
    Место место_смещения(qsizetype смещение) const;

    // The captions of the source's columns. A reader moving by words (Ctrl and
    // an arrow) is told, after the word it read, the caption of that word's
    // column, as a message of the box's status line, which is never shown; a
    // word of the column told last on that line gets none.
    void подписать_столбцы(QStringList подписи);
    // The caption told for the word between two places of a line (the first
    // character of the run that is no blank), or nothing.
    QString подпись_слова(Место от, Место до) const;

    // Where the character at `место` is drawn, in the viewport's coordinates:
    // its left edge, the row's top and height.
    QRect место_знака(Место место) const;
    // The place nearest to a point of the viewport.
    Место место_в_точке(QPoint точка) const;
    // Between the frame and the text, on every side.
    static constexpr int поле = 4;

  protected:
    void paintEvent(QPaintEvent* событие) override;
    void resizeEvent(QResizeEvent* событие) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* событие) override;
    void mousePressEvent(QMouseEvent* событие) override;
    void mouseMoveEvent(QMouseEvent* событие) override;
    void mouseReleaseEvent(QMouseEvent* событие) override;
    void mouseDoubleClickEvent(QMouseEvent* событие) override;
    void contextMenuEvent(QContextMenuEvent* событие) override;
    void focusInEvent(QFocusEvent* событие) override;
    void focusOutEvent(QFocusEvent* событие) override;
    void changeEvent(QEvent* событие) override;
    void timerEvent(QTimerEvent* событие) override;

  private:
    int высота_строки() const;
    int строк_в_окне() const;
    qsizetype первая_видимая() const;
    Место ограничить(Место м) const;
    Место соседнее(Место м, int шаг_знаков) const;
    Место край_слова(Место м, int направление) const;
    void обновить_полосы();
    void учесть_ширину(qreal ширина);
    void показать_курсор();
    void выделение_для_мыши() const;
    void досчитать_начала(qsizetype до_строки) const;
    void сообщить_читателю(Место прежний_курсор, Место прежний_якорь) const;
    void сказать_столбец(Место от, Место до);

    std::shared_ptr<const Источник_строк> источник_;
    QChar разделитель_ = QChar(u'\n');
    Место якорь_;
    Место курсор_;
    // The widest line painted so far: a line is measured when it comes into sight,
    // and the horizontal scroll bar grows with the lines.
    qreal ширина_текста_ = 0;
    // Where each line starts in the text a screen reader reads, for the lines
    // whose lengths it needed so far.
    mutable std::vector<qsizetype> начала_;
    QStringList подписи_;
    // The line and column whose caption a reader was told last; none after a
    // move other than by words.
    qsizetype строка_подписи_ = -1;
    int столбец_подписи_ = -1;
    // The status line that tells the captions, its message and the message's
    // text, as screen readers know them (QAccessible::Id), once made.
    std::array<unsigned, 3> части_{};
    bool тянем_ = false;
    QPoint мышь_;
    QBasicTimer прокрутка_мышью_;
};

}  // namespace формы
