#include "windows/message.h"

#include <QMessageBox>

#include "windows/forms.h"

namespace формы {

namespace {
std::function<void(const QString&)>& ответчик() {
    static std::function<void(const QString&)> о;
    return о;
}

int& открытых_сообщений() {
    static int н = 0;
    return н;
}
}  // namespace

bool сообщение_на_экране() { return открытых_сообщений() > 0; }

void сообщить(const QString& текст) {
    if (ответчик()) {
        ответчик()(текст);
        return;
    }
    QMessageBox окно(QMessageBox::NoIcon, QStringLiteral("Vremiks"), текст, QMessageBox::Ok);
    окно.setObjectName(QStringLiteral("Сообщение"));
    // While the box is up the program lives on, even with no window behind it: a
    // failure that ends the program is read before the program ends.
    ++открытых_сообщений();
    окно.exec();
    --открытых_сообщений();
    if (!сообщение_на_экране()) проверить_окончание();
}

void установить_ответчик(std::function<void(const QString&)> о) { ответчик() = std::move(о); }

}  // namespace формы
