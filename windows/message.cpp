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
    if (!сообщение_на_экране()) проверить_окончание();
}

void установить_ответчик(std::function<void(const QString&)> о) {
    ответчик() = std::move(о);
}

}  // namespace формы
