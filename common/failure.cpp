/*
 * Turns failure numbers into Russian descriptions and system error codes into failure numbers, and
 * builds the exception that carries both. A code given to бросить_сбой_errno is mapped by
 * номер_для_errno, then the one-argument constructor looks up its description: ENOSPC becomes 61
 * with "Диск заполнен".
 */
#include "common/failure.h"

#include <cerrno>

namespace сбой {

QString описание(int номер) {
    switch (номер) {
        case Переполнение:
            return QStringLiteral("Переполнение");
        case Деление_на_ноль:
            return QStringLiteral("Деление на ноль");
        case Несоответствие_типа:
            return QStringLiteral("Несоответствие типа");
        case Ошибка_загрузки_библиотеки:
            return QStringLiteral("Ошибка при загрузке библиотеки");
        case Внутренняя_ошибка:
            return QStringLiteral("Внутренняя ошибка");
        case Неверное_имя_файла:
            return QStringLiteral("Неверное имя или номер файла");
        case Файл_не_найден:
            return QStringLiteral("Файл не найден");
        case Файл_уже_открыт:
            return QStringLiteral("Файл уже открыт");
        case Ошибка_ввода_вывода:
            return QStringLiteral("Ошибка ввода-вывода устройства");
        case Неверная_длина_записи:
            return QStringLiteral("Неверная длина записи");
        case Диск_заполнен:
            return QStringLiteral("Диск заполнен");
        case Неверный_номер_записи:
            return QStringLiteral("Неверный номер записи");
        case Доступ_запрещен:
            return QStringLiteral("Доступ запрещен");
        case Ошибка_доступа_к_файлу:
            return QStringLiteral("Ошибка доступа к пути или файлу");
        case Путь_не_найден:
            return QStringLiteral("Путь не найден");
        default:
            return QStringLiteral("Ошибка, определяемая приложением или объектом");
    }
}

int номер_для_errno(int код) {
    switch (код) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Диск_заполнен;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return Доступ_запрещен;
        // A missing file also gives 76 here; 53 never comes out of this mapping, so it has to be
        // thrown by number.
        case ENOENT:
        case ENOTDIR:
            return Путь_не_найден;
        case ENAMETOOLONG:
            return Неверное_имя_файла;
        case EIO:
            return Ошибка_ввода_вывода;
        // Codes not listed, 0 included, become 75, so the result always has a description of its
        // own.
        default:
            return Ошибка_доступа_к_файлу;
    }
}

}  // namespace сбой

Сбой::Сбой(int номер) : Сбой(номер, сбой::описание(номер)) {}

// что_ reads the members, not the parameter, which has been moved from by then; this relies on
// номер_ and описание_ being declared before что_. The bytes are kept in the object because what()
// returns a pointer into them.
Сбой::Сбой(int номер, QString описание)
    : номер_(номер),
      описание_(std::move(описание)),
      что_((QString::number(номер_) + QStringLiteral(" ") + описание_).toUtf8()) {}

void бросить_сбой_errno(int код) {
    throw Сбой(сбой::номер_для_errno(код));
}
