#include "app/charts_library.h"

#include <dlfcn.h>
#include <link.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "common/failure.h"
#include "windows/charts_entry.h"

namespace библиотека_диаграмм {

namespace {

const окна::диаграммы::Вход* вход = nullptr;
QString загружен_из;
QString указанный;

QString найти_файл() {
    if (!указанный.isEmpty()) return указанный;
    const QDir здесь(QCoreApplication::applicationDirPath());
    const QString рядом = здесь.filePath(QStringLiteral(VREMIKS_CHARTS_FILE));
    const QString установленный = QDir::cleanPath(
        здесь.filePath(QStringLiteral(VREMIKS_CHARTS_INSTALLED "/" VREMIKS_CHARTS_FILE)));
    return QFileInfo::exists(рядом) ? рядом : установленный;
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

const окна::диаграммы::Вход& загруженный() {
    загрузить();
    return *вход;
}

}  // namespace

void загрузить() {
    const QString файл = найти_файл();
    if (вход && файл == загружен_из) return;
    вход = nullptr;
    if (!QFileInfo::exists(файл)) {
        throw Сбой(сбой::Файл_не_найден, сбой::описание(сбой::Файл_не_найден) +
                                             QStringLiteral(": ") + QDir::toNativeSeparators(файл));
    }
    // Everything resolved now, so that a library that does not fit the program
    // fails here rather than when one of its functions is first called.
    if (!целая_библиотека(файл)) не_загружена(файл, "not a whole shared library");
    void* библиотека = dlopen(QFile::encodeName(файл).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!библиотека) не_загружена(файл, dlerror());
    const auto функция = reinterpret_cast<окна::диаграммы::Функция_входа>(
        dlsym(библиотека, окна::диаграммы::имя_входа));
    const окна::диаграммы::Вход* в = функция ? функция() : nullptr;
    if (!в || в->версия != окна::диаграммы::версия_входа ||
        в->размер_содержания != sizeof(окна::диаграммы::Содержание)) {
        dlclose(библиотека);
        не_загружена(файл, "not the charts library of this build");
    }
    // Kept loaded for the rest of the run: its windows and their code live in it.
    вход = в;
    загружен_из = файл;
}

QWidget* создать_окно() {
    return загруженный().создать();
}

void заполнить(QWidget* окно, const окна::диаграммы::Содержание& с) {
    загруженный().заполнить(окно, с);
}

void указать_файл(const QString& путь) {
    указанный = путь;
}

}  // namespace библиотека_диаграмм
