#pragma once
// What every test shares, with a display or without: the bytes of the data files
// in the working directory, a disk that fills up, the common error message word
// for word, and the number format pinned for a scope. Qt Core only.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <vector>

#include "printing.h"

namespace тест {

using Байты = std::vector<std::uint8_t>;

// The bytes of a file in the working directory (empty when it does not exist).
Байты байты_файла(const QString& имя);
bool файл_есть(const QString& имя);
void записать_файл(const QString& имя, const Байты& байты);

// While it lives, no file of this process grows past `байт` bytes: a write that
// reaches that point stops there, as on a disk that fills up at that byte.
class Предел_файлов {
  public:
    explicit Предел_файлов(rlim_t байт) {
        getrlimit(RLIMIT_FSIZE, &прежний_);
        rlimit новый = прежний_;
        новый.rlim_cur = байт;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &новый), 0);
    }
    ~Предел_файлов() { setrlimit(RLIMIT_FSIZE, &прежний_); }
    Предел_файлов(const Предел_файлов&) = delete;
    Предел_файлов& operator=(const Предел_файлов&) = delete;

  private:
    rlimit прежний_{};
};

// Whether process `pid` holds the program's lock on the data file `путь`, or
// on the lock file in the folder `путь`, as the kernel lists its locks.
bool держит_замок(qint64 pid, const QByteArray& путь);
// Waits, a while at most, until the process holds it.
bool дождаться_замка(const QProcess& процесс, const QByteArray& путь);

// The common error message of the guarded procedures for a failure, word for
// word as the user reads it: the tests' one copy of its text.
QString общее_сообщение(int номер, const QString& описание);
// The same with the failure's own description.
QString общее_сообщение(int номер);
// The description of failure 75 for a data file that is a folder, a device or
// a pipe, as the user reads it.
QString не_обычный_файл(const QString& файл);

// Pins QLocale's default for the scope, then restores the Russian default of the run.
class Локаль {
  public:
    explicit Локаль(const QLocale& л) { QLocale::setDefault(л); }
    ~Локаль() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
};

}  // namespace тест
