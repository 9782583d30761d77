#include <QApplication>

#include "app/start.h"

int main(int argc, char* argv[]) {
    QApplication приложение(argc, argv);
    if (!приложение::занять_папку()) return 1;
    приложение::запустить();
    return QApplication::exec();
}
