#include "windows/message.h"

#include <QMessageBox>

namespace формы {

namespace {
std::function<void(const QString&)>& ответчик() {
    static std::function<void(const QString&)> о;
    return о;
}
}  // namespace

void сообщить(const QString& текст) {
    if (ответчик()) {
        ответчик()(текст);
        return;
    }
    QMessageBox окно(QMessageBox::NoIcon, QStringLiteral("Vremiks"), текст, QMessageBox::Ok);
    окно.setObjectName(QStringLiteral("Сообщение"));
    окно.exec();
}

void установить_ответчик(std::function<void(const QString&)> о) { ответчик() = std::move(о); }

}  // namespace формы
