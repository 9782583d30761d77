/*
 * Gives the tests plain reads and writes of files, the error texts as the user sees them, and a
 * look into /proc to learn whether a process has locked a file. The wait for a lock repeats that
 * look, so a test can start a second process and go on once the lock is held. The one-argument
 * message fetches the failure's description and hands it to the two-argument one. Nothing is kept
 * between calls.
 */
#include "data_support.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "common/failure.h"
#include "store/folder.h"

namespace тест {

// A missing file gives the same empty result as an empty one; файл_есть tells the two apart.
Байты байты_файла(const QString& имя) {
    QFile ф(имя);
    if (!ф.open(QIODevice::ReadOnly)) return {};
    const QByteArray б = ф.readAll();
    return Байты(б.begin(), б.end());
}

bool файл_есть(const QString& имя) {
    return QFileInfo::exists(имя);
}

// A failed ASSERT_TRUE returns from this function alone: the test is marked failed, but the caller
// runs on.
void записать_файл(const QString& имя, const Байты& байты) {
    QFile ф(имя);
    ASSERT_TRUE(ф.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ф.write(reinterpret_cast<const char*>(байты.data()), static_cast<qint64>(байты.size()));
}

// Whether process `pid` holds a write lock of the program's kind (an
// open-file-description lock) on `путь`, or on the lock file in it where
// `путь` is a folder: one of its descriptors refers to that file, and the
// kernel lists the lock with it in /proc/PID/fdinfo/N ("lock:\t1: OFDLCK
// ADVISORY  WRITE -1 fe:00:5678 0 EOF").
bool держит_замок(qint64 pid, const QByteArray& путь) {
    struct stat о;
    if (::stat(путь.constData(), &о) != 0) return false;
    if (S_ISDIR(о.st_mode) && ::stat((путь + "/" + хранилище::имя_замка).constData(), &о) != 0) {
        return false;
    }
    const QByteArray процесс = "/proc/" + QByteArray::number(pid);
    const QDir описатели(QString::fromLatin1(процесс + "/fd"));
    for (const QString& n : описатели.entryList(QDir::Files | QDir::System)) {
        struct stat ф;
        // Device and inode are compared, not names, so a descriptor opened through a link or
        // another path still matches. A descriptor closed since the listing fails stat and is
        // passed over.
        if (::stat((процесс + "/fd/" + n.toLatin1()).constData(), &ф) != 0 ||
            ф.st_dev != о.st_dev || ф.st_ino != о.st_ino) {
            continue;
        }
        QFile сведения(QString::fromLatin1(процесс + "/fdinfo/") + n);
        if (!сведения.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& строка : сведения.readAll().split('\n')) {
            if (строка.startsWith("lock:") && строка.contains("OFDLCK") &&
                строка.contains("WRITE")) {
                return true;
            }
        }
    }
    return false;
}

bool дождаться_замка(const QProcess& п, const QByteArray& путь) {
    // 500 tries 20 ms apart: about 10 seconds, plus the checks themselves.
    for (int i = 0; i < 500; ++i) {
        if (держит_замок(п.processId(), путь)) return true;
        QThread::msleep(20);
    }
    return false;
}

QString общее_сообщение(int номер, const QString& описание) {
    return QStringLiteral(
               "Извините, но произошла непредвиденная ошибка. Попробуем выйти из программы. Но "
               "мы советуем Вам проверить корректность ввода исходных данных и обратиться к "
               "разработчику программы.  Произошла ошибка номер ") +
           QString::number(номер) + QStringLiteral("  ") + описание +
           QStringLiteral("  Если программа зависнет, снимите ее CTRL+ALT+DELETE");
}

QString общее_сообщение(int номер) {
    return общее_сообщение(номер, сбой::описание(номер));
}

QString не_обычный_файл(const QString& файл) {
    return QStringLiteral("Файл «") + файл +
           QStringLiteral(
               "» не открыт: на его месте папка, устройство или канал, а не обычный файл");
}

}  // namespace тест
