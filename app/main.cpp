/*
 * Runs the start steps in order, the data folder entered before занять_папку, and returns 1 when
 * either gives false.
 */
#include <QApplication>

#include "app/folder.h"
#include "app/start.h"

int main(int argc, char* argv[]) {
    QApplication приложение(argc, argv);
    приложение::подготовить();
    if (!приложение::войти_в_папку_данных(
            приложение::запущена_из_меню(QApplication::arguments().mid(1))))
        return 1;
    if (!приложение::занять_папку()) return 1;
    приложение::запустить();
    return QApplication::exec();
}
