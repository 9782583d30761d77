/*
 * Picks the data folder for a start from the menu and makes it the working directory, which is
 * where data files named without a path are then looked for. The switch therefore has to come
 * before the first of them is opened. A failure on the way ends in one message and a false result.
 */
#include "app/folder.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "common/failure.h"
#include "forms/message.h"
#include "store/files.h"
#include "store/place.h"

namespace приложение {

namespace {

// One of the files is enough, so a folder holding just the tariffs counts as in use.
bool есть_данные(const QString& папка) {
    const QDir п(папка);
    for (const char* имя : {хранилище::имя_денег, хранилище::имя_сеансов, хранилище::имя_тарифов}) {
        if (QFileInfo::exists(п.filePath(QString::fromLatin1(имя)))) return true;
    }
    return false;
}

}  // namespace

Выбор_папки папка_для_меню(const QString& дом, const QString& xdg_data_home) {
    // A relative or empty XDG_DATA_HOME is to be ignored.
    const QString данные = QDir::isAbsolutePath(xdg_data_home)
                               ? xdg_data_home
                               : QDir(дом).filePath(QStringLiteral(".local/share"));
    // With home /home/u and XDG_DATA_HOME "data", which is relative, this gives
    // /home/u/.local/share/vremiks.
    const QString своя = QDir::cleanPath(QDir(данные).filePath(QStringLiteral("vremiks")));
    // When both folders hold data, the program's own one wins.
    if (!есть_данные(своя) && есть_данные(дом)) return {QDir::cleanPath(дом), false};
    return {своя, true};
}

bool запущена_из_меню(const QStringList& аргументы) {
    return аргументы.contains(QString::fromLatin1(из_меню));
}

bool войти_в_папку_данных(bool из_меню_запущена) {
    if (!из_меню_запущена) return true;
    const Выбор_папки выбор =
        папка_для_меню(QDir::homePath(), qEnvironmentVariable("XDG_DATA_HOME"));
    // Reached as the data files are, and entered by its descriptor: the folder
    // checked is the folder the program works in.
    try {
        const int папка = хранилище::открыть_папку(
            QFile::encodeName(QDir::cleanPath(выбор.папка)).toStdString(), выбор.создать);
        const int r = ::fchdir(папка);
        // Kept before close, which may overwrite errno.
        const int код = errno;
        ::close(папка);
        // Caught just below, so a failed entry and a failed opening give the same message.
        if (r != 0) throw Сбой(сбой::номер_для_errno(код));
        return true;
    } catch (const Сбой& с) {
        формы::сообщить(QStringLiteral("Папку данных «%1» не удалось открыть (ошибка %2: %3). "
                                       "Программа закрывается, ничего не записав.")
                            .arg(QDir::toNativeSeparators(выбор.папка), QString::number(с.номер()),
                                 с.описание()));
    }
    return false;
}

}  // namespace приложение
