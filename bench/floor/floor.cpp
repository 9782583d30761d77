// The floor of the cold start: the least Qt Widgets program, one window of the
// title window's size with one button, linked to Qt Widgets alone. The cold
// benchmark starts it and the program side by side and compares the two.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

int пикселей(double мм) {
    const QScreen* экран = QGuiApplication::primaryScreen();
    return qRound(мм * (экран ? экран->logicalDotsPerInch() : 96.0) / 25.4);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication приложение(argc, argv);
    QWidget окно;
    окно.setObjectName(QStringLiteral("пол"));
    окно.setWindowTitle(QStringLiteral("Vremiks"));
    окно.setFixedSize(пикселей(164.6), пикселей(99.7));
    QPushButton кнопка(QStringLiteral("Главное меню"), &окно);
    кнопка.setGeometry(пикселей(67.7), пикселей(2.1), пикселей(40.5), пикселей(15.1));
    окно.show();
    return QApplication::exec();
}
