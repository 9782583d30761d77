// The title window: a plain window with its picture and one button to the menu.

#include "windows/title.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <memory>

#include "app/libraries.h"
#include "app/module1.h"
#include "common/failure.h"
#include "forms/forms.h"
#include "windows/menu.h"
#include "windows/pictures.h"
#include "windows/svg_library.h"
#include "windows/windows.h"

namespace окна::Титул {

namespace {

void Меню_Click() {
    формы::выгрузить(имя);
    Меню::начать_сначала();
    Показ_меню();
}

class Титульное_окно : public QWidget {
  public:
    Титульное_окно() : QWidget(nullptr, Qt::Window) {
        setObjectName(имя);
        setWindowTitle(QStringLiteral("Vremiks"));
        setAccessibleDescription(QStringLiteral("Учет расхода денег по интернет-карте"));
        setFixedSize(формы::пикселей(ширина_титула_мм), формы::пикселей(высота_титула_мм));
        QPalette п = palette();
        п.setColor(QPalette::Window, QColor::fromRgb(фон_титула));
        setPalette(п);
        // The picture covers every pixel of the window, background included, so
        // Qt fills nothing first: the window is drawn once, whole.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The window itself is centred, its frame being the window manager's,
        // and before its X window is made: placed once that is there, it would
        // make Qt look for a frame that no window manager has made yet, in
        // several round trips to the X server ahead of the first picture.
        if (const QScreen* экран = screen()) {
            QRect место(QPoint(), size());
            место.moveCenter(экран->availableGeometry().center());
            setGeometry(место);
        }
        setFont(формы::шрифт_форм());
        формы::добавить(this, {.вид = формы::Вид::Кнопка,
                               .имя = Меню,
                               .надпись = QStringLiteral("Главное меню"),
                               .место = {67.7, 2.1, 40.5, 15.1},
                               .фон = QColor("#C0C0C0"),
                               .шрифт = {.семейство = QStringLiteral("Times New Roman"),
                                         .пунктов = 14.25,
                                         .жирный = true},
                               .щелчок = Меню_Click});
    }

  protected:
    void paintEvent(QPaintEvent* событие) override {
        const qreal масштаб = devicePixelRatioF();
        const QSize точек = size() * масштаб;
        if (снимок_.size() != точек) снимок_ = нарисовать(точек);
        QPainter p(this);
        const QRect где = событие->rect();
        p.drawImage(где, снимок_,
                    QRectF(QPointF(где.topLeft()) * масштаб, QSizeF(где.size()) * масштаб));
    }

  private:
    // The picture at the window's size and the screen's scale: one of those drawn
    // when building where it fits (96 or 192 dots per inch, scale 1 or 2), else
    // the SVG rendered once, until either changes. Where Qt Svg's library cannot
    // be loaded, the larger picture drawn when building is scaled instead.
    // The image keeps the scale 1 it is made with: painted with the source in
    // pixels, it needs none, and setting one would copy the pixels compiled in.
    static QImage нарисовать(QSize точек) {
        const QSize один(ширина_готовой_картинки, высота_готовой_картинки);
        const QImage готовая(reinterpret_cast<const uchar*>(готовая_картинка), один.width(),
                             один.height(), QImage::Format_RGB32);
        const QImage вдвое(reinterpret_cast<const uchar*>(готовая_картинка_вдвое), один.width() * 2,
                           один.height() * 2, QImage::Format_RGB32);
        QImage снимок = точек == один ? готовая : точек == один * 2 ? вдвое : из_svg(точек);
        if (снимок.isNull()) {
            снимок = вдвое.scaled(точек, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return снимок;
    }

    static QImage из_svg(QSize точек) {
        QImage снимок(точек, QImage::Format_RGB32);
        снимок.fill(QColor::fromRgb(фон_титула));
        QPainter к(&снимок);
        try {
            const auto нарисовать = reinterpret_cast<svg::Нарисовать>(библиотеки::загрузить(
                библиотеки::путь(QString::fromLatin1(svg::файл_библиотеки)), svg::имя_входа));
            if (нарисовать(QStringLiteral(":/vremiks/title.svg"), &к,
                           QRectF(QPointF(0, 0), QSizeF(точек))))
                return снимок;
        } catch (const Сбой&) {
            // Said on the standard error; the picture is scaled instead.
        }
        return {};
    }

    QImage снимок_;
};

// The window icon from the pictures of fixed sizes drawn when building. An SVG
// icon would be rendered at several sizes before the first window maps, and one
// of image files looks for icon and image plugins first.
class Готовый_значок final : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& размер, QIcon::Mode вид, QIcon::State) override {
        const int нужно = std::max(размер.width(), размер.height());
        int взять = размеры_значка.back();
        for (const int р : размеры_значка) {
            if (р >= нужно) {
                взять = р;
                break;
            }
        }
        QPixmap& п = готовые_[взять];
        if (п.isNull()) {
            const std::uint32_t* точки = точки_значков;
            for (const int р : размеры_значка) {
                if (р == взять) break;
                точки += р * р;
            }
            п = QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(точки), взять, взять,
                                          QImage::Format_ARGB32_Premultiplied));
        }
        QPixmap итог = взять > нужно
                           ? п.scaled(нужно, нужно, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : п;
        if (вид != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption о;
            итог = QApplication::style()->generatedIconPixmap(вид, итог, &о);
        }
        return итог;
    }
    QSize actualSize(const QSize& размер, QIcon::Mode вид, QIcon::State состояние) override {
        return pixmap(размер, вид, состояние).size();
    }
    void paint(QPainter* p, const QRect& где, QIcon::Mode вид, QIcon::State состояние) override {
        const qreal масштаб = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(где, pixmap(где.size() * масштаб, вид, состояние));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> размеры;
        for (const int р : размеры_значка) размеры << QSize(р, р);
        return размеры;
    }
    QIconEngine* clone() const override { return new Готовый_значок(*this); }
    QString key() const override { return QStringLiteral("Vremiks"); }

  private:
    QMap<int, QPixmap> готовые_;
};

}  // namespace

QWidget* создать() {
    return new Титульное_окно;
}

}  // namespace окна::Титул

const QIcon& окна::значок() {
    static const QIcon и(new Титул::Готовый_значок);
    return и;
}
