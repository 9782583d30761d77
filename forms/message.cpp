#include "forms/message.h"

#include <QFileDialog>
#include <QMessageBox>

namespace формы {

namespace {
std::function<void(const QString&)>& ответчик() {
    static std::function<void(const QString&)> о;
    return о;
}

std::function<QString(const QString&, const QString&)>& выбор_файла() {
    static std::function<QString(const QString&, const QString&)> в;
    return в;
}

std::function<void()>& после() {
    static std::function<void()> п;
    return п;
}

int& открытых_сообщений() {
    static int н = 0;
    return н;
}
}  // namespace

bool сообщение_на_экране() {
    return открытых_сообщений() > 0;
}

void сообщить(const QString& текст) {
    // While the box is up the program lives on, even with no window behind it: a
    // failure that ends the program is read before the program ends. A test's
    // answerer stands for the box and keeps the program alive the same way.
    {
        struct На_экране {
            На_экране() { ++открытых_сообщений(); }
            ~На_экране() { --открытых_сообщений(); }
        } на_экране;
        if (ответчик()) {
            ответчик()(текст);
        } else {
            QMessageBox окно(QMessageBox::NoIcon, QStringLiteral("Vremiks"), текст,
                             QMessageBox::Ok);
            окно.setObjectName(QStringLiteral("Сообщение"));
            окно.exec();
        }
    }
    if (!сообщение_на_экране() && после()) после()();
}

void после_сообщений(std::function<void()> что_делать) {
    после() = std::move(что_делать);
}

QString выбрать_файл_для_записи(QWidget* над, const QString& заголовок, const QString& предложено,
                                const QString& фильтр) {
    if (выбор_файла()) return выбор_файла()(заголовок, предложено);
    // Asks before a file that exists is replaced.
    return QFileDialog::getSaveFileName(над, заголовок, предложено, фильтр);
}

void установить_выбор_файла(std::function<QString(const QString&, const QString&)> выбор) {
    выбор_файла() = std::move(выбор);
}

void установить_ответчик(std::function<void(const QString&)> о) {
    ответчик() = std::move(о);
}

}  // namespace формы
