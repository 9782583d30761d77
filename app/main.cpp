#include <QApplication>

#include "app/start.h"

int main(int argc, char* argv[]) {
    QApplication приложение(argc, argv);
    приложение::запустить();
    return QApplication::exec();
}
