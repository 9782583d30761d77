#include "app/folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "common/failure.h"
#include "forms/message.h"
#include "store/files.h"

namespace приложение {

namespace {

bool есть_данные(const QString& папка) {
    const QDir п(папка);
    for (const char* имя : {хранилище::имя_денег, хранилище::имя_сеансов, хранилище::имя_тарифов}) {
        if (QFileInfo::exists(п.filePath(QString::fromLatin1(имя)))) return true;
    }
    return false;
}

// Makes the folder and those above it that are missing, each with the mode the
// data folders of a desktop take (the user's alone). The error of the first
// that could not be made, or 0.
int создать_папку(const QString& путь) {
    QString до;
    for (const QString& часть : QDir::cleanPath(путь).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        до += u'/' + часть;
        if (QFileInfo(до).isDir()) continue;
        if (::mkdir(QFile::encodeName(до).constData(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return QFileInfo(до).isDir() ? 0 : ENOTDIR;
}

}  // namespace

Выбор_папки папка_для_меню(const QString& дом, const QString& xdg_data_home) {
    // A relative or empty XDG_DATA_HOME is to be ignored.
    const QString данные = QDir::isAbsolutePath(xdg_data_home)
                               ? xdg_data_home
                               : QDir(дом).filePath(QStringLiteral(".local/share"));
    const QString своя = QDir::cleanPath(QDir(данные).filePath(QStringLiteral("vremiks")));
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
    int ошибка = выбор.создать ? создать_папку(выбор.папка) : 0;
    if (ошибка == 0 && ::chdir(QFile::encodeName(выбор.папка).constData()) != 0) ошибка = errno;
    if (ошибка == 0) return true;
    const Сбой сбой(сбой::номер_для_errno(ошибка));
    формы::сообщить(QStringLiteral("Папку данных «%1» не удалось открыть (ошибка %2: %3). "
                                   "Программа закрывается, ничего не записав.")
                        .arg(QDir::toNativeSeparators(выбор.папка), QString::number(сбой.номер()),
                             сбой.описание()));
    return false;
}

}  // namespace приложение
