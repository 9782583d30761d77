#include "app/libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "common/failure.h"

namespace библиотеки {

namespace {

QString& указанная_папка() {
    static QString п;
    return п;
}

[[noreturn]] void не_загружена(const QString& файл, const char* почему) {
    qWarning("vremiks: %s: %s", qPrintable(файл), почему);
    throw Сбой(сбой::Ошибка_загрузки_библиотеки, сбой::описание(сбой::Ошибка_загрузки_библиотеки) +
                                                     QStringLiteral(" ") +
                                                     QDir::toNativeSeparators(файл));
}

// Whether the file is a whole shared library for this machine: the loader maps
// its segments from the file and touches them, so one cut short (a copy or an
// installation that stopped half-way) would end the program with SIGBUS.
bool целая_библиотека(const QString& файл) {
    QFile ф(файл);
    if (!ф.open(QIODevice::ReadOnly)) return false;
    const qint64 размер = ф.size();
    ElfW(Ehdr) заголовок{};
    if (ф.read(reinterpret_cast<char*>(&заголовок), sizeof заголовок) != sizeof заголовок)
        return false;
    const ElfW(Ehdr)& з = заголовок;
    if (std::memcmp(з.e_ident, ELFMAG, SELFMAG) != 0 || з.e_type != ET_DYN ||
        з.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    auto вмещается = [размер](quint64 начало, quint64 длина) {
        return начало <= quint64(размер) && длина <= quint64(размер) - начало;
    };
    if (!вмещается(з.e_phoff, quint64(з.e_phnum) * з.e_phentsize) ||
        !вмещается(з.e_shoff, quint64(з.e_shnum) * з.e_shentsize) || !ф.seek(qint64(з.e_phoff)))
        return false;
    for (int i = 0; i < з.e_phnum; ++i) {
        ElfW(Phdr) часть{};
        if (ф.read(reinterpret_cast<char*>(&часть), sizeof часть) != sizeof часть) return false;
        if (!вмещается(часть.p_offset, часть.p_filesz)) return false;
    }
    return true;
}

}  // namespace

QString путь(const QString& имя) {
    if (!указанная_папка().isEmpty()) return QDir(указанная_папка()).filePath(имя);
    const QDir здесь(QCoreApplication::applicationDirPath());
    const QString рядом = здесь.filePath(имя);
    const QString установленный =
        QDir::cleanPath(здесь.filePath(QStringLiteral(VREMIKS_LIBRARIES_INSTALLED "/") + имя));
    return QFileInfo::exists(рядом) ? рядом : установленный;
}

void* загрузить(const QString& файл, const char* вход) {
    if (!QFileInfo::exists(файл)) {
        throw Сбой(сбой::Файл_не_найден, сбой::описание(сбой::Файл_не_найден) +
                                             QStringLiteral(": ") + QDir::toNativeSeparators(файл));
    }
    if (!целая_библиотека(файл)) не_загружена(файл, "not a whole shared library");
    // Everything resolved now, so that a library that does not fit the program
    // fails here rather than when one of its functions is first called.
    void* библиотека = dlopen(QFile::encodeName(файл).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!библиотека) не_загружена(файл, dlerror());
    void* символ = dlsym(библиотека, вход);
    if (!символ) {
        dlclose(библиотека);
        не_загружена(файл, "not a library of this program");
    }
    return символ;
}

void указать_папку(const QString& папка) {
    указанная_папка() = папка;
}

}  // namespace библиотеки
