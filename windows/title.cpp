// The title window: a plain window with its picture and one button to the menu.

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/icon_sizes.h"
#include "windows/windows.h"

namespace окна {

namespace {

constexpr double ширина_мм = 164.6;
constexpr double высота_мм = 99.7;

class Титульное_окно : public QWidget {
public:
    Титульное_окно() : QWidget(nullptr, Qt::Window), картинка_(QStringLiteral(":/vremiks/title.svg")) {
        setObjectName(Титул);
        setWindowTitle(QStringLiteral("Vremiks"));
        setWindowIcon(значок());
        setFixedSize(формы::пикселей(ширина_мм), формы::пикселей(высота_мм));
        QPalette п = palette();
        п.setColor(QPalette::Window, QColor("#FFE0C0"));
        setPalette(п);
        setAutoFillBackground(true);
        setFont(формы::шрифт_форм());
        формы::добавить(this, {формы::Вид::Кнопка,
                               QStringLiteral("Меню"),
                               QStringLiteral("Главное меню"),
                               {67.7, 2.1, 40.5, 15.1},
                               QColor("#C0C0C0"),
                               {},
                               {QStringLiteral("Times New Roman"), 14.25, true}});
    }

protected:
    void paintEvent(QPaintEvent* событие) override {
        // The picture is drawn once at the window's size and the screen's scale and
        // then copied; drawn again only when either changes.
        const qreal масштаб = devicePixelRatioF();
        const QSize точек = size() * масштаб;
        if (снимок_.size() != точек || снимок_.devicePixelRatio() != масштаб) {
            снимок_ = QPixmap(точек);
            снимок_.setDevicePixelRatio(масштаб);
            снимок_.fill(palette().color(QPalette::Window));
            QPainter к(&снимок_);
            картинка_.render(&к, QRectF(QPointF(0, 0), size()));
        }
        QPainter p(this);
        p.drawPixmap(событие->rect(), снимок_, QRectF(QPointF(событие->rect().topLeft()) * масштаб,
                                                      QSizeF(событие->rect().size()) * масштаб));
    }

    void showEvent(QShowEvent*) override {
        if (const QScreen* экран = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(экран->availableGeometry().center());
            move(r.topLeft());
        }
    }

private:
    QSvgRenderer картинка_;
    QPixmap снимок_;
};

void Меню_Click() {
    формы::выгрузить(Титул);
    Показ_меню();
}

}  // namespace

// The window icon from PNG files of fixed sizes, read only when a size is asked for:
// an SVG icon would be rendered at several sizes before every first window maps.
const QIcon& значок() {
    static const QIcon и = [] {
        QIcon з;
        for (const int размер : размеры_значка) {
            з.addFile(QStringLiteral(":/vremiks/icons/vremiks-%1.png").arg(размер),
                      QSize(размер, размер));
        }
        return з;
    }();
    return и;
}

QWidget* создать_Титул() {
    auto* окно = new Титульное_окно;
    формы::по_щелчку(окно, QStringLiteral("Меню"), Меню_Click);
    return окно;
}

}  // namespace окна
