/*
 * Puts the number and description carried by a Сбой into two Russian texts. It only builds
 * strings; showing them and ending the program are left to the caller.
 */
#include "common/error_message.h"

#include "common/failure.h"

QString общее_сообщение_об_ошибке(const Сбой& сбой) {
    return QStringLiteral(
               "Извините, но произошла непредвиденная ошибка. Попробуем выйти из программы. Но "
               "мы советуем Вам проверить корректность ввода исходных данных и обратиться к "
               "разработчику программы.  Произошла ошибка номер ") +
           QString::number(сбой.номер()) + QStringLiteral("  ") + сбой.описание() +
           QStringLiteral("  Если программа зависнет, снимите ее CTRL+ALT+DELETE");
}

QString сообщение_о_сбое(const Сбой& сбой) {
    // QString::number ignores the locale, so the number is plain digits without grouping.
    return QStringLiteral("Ошибка выполнения номер ") + QString::number(сбой.номер()) +
           QStringLiteral(":\n") + сбой.описание() + QStringLiteral("\n\nПрограмма будет закрыта.");
}
