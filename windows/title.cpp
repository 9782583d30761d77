// The title window: a plain window with its picture and one button to the menu.

#include "windows/title.h"

#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

#include "app/module1.h"
#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

namespace {

constexpr double ширина_мм = 164.6;
constexpr double высота_мм = 99.7;

void Меню_Click() {
    формы::выгрузить(Титул);
    Показ_меню();
}

class Титульное_окно : public QWidget {
public:
    Титульное_окно() : QWidget(nullptr, Qt::Window), картинка_(QStringLiteral(":/vremiks/title.svg")) {
        setObjectName(Титул);
        setWindowTitle(QStringLiteral("Vremiks"));
        формы::описать_окно(this, формы::Роль_окна::Окно,
                            QStringLiteral("Учет расхода денег по интернет-карте"));
        setWindowIcon(значок());
        setFixedSize(формы::пикселей(ширина_мм), формы::пикселей(высота_мм));
        QPalette п = palette();
        п.setColor(QPalette::Window, QColor("#FFE0C0"));
        setPalette(п);
        setAutoFillBackground(true);
        setFont(формы::шрифт_форм());
        формы::добавить(this, {.вид = формы::Вид::Кнопка,
                               .имя = титул::Меню,
                               .надпись = QStringLiteral("Главное меню"),
                               .место = {67.7, 2.1, 40.5, 15.1},
                               .фон = QColor("#C0C0C0"),
                               .шрифт = {QStringLiteral("Times New Roman"), 14.25, true},
                               .щелчок = Меню_Click});
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        картинка_.render(&p, rect());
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
};

}  // namespace

const QIcon& значок() {
    static const QIcon и(QStringLiteral(":/vremiks/icon.svg"));
    return и;
}

QWidget* создать_Титул() {
    return new Титульное_окно;
}

}  // namespace окна
