/*
 * Reads and writes data files for the tests, looks in the kernel's lock list for another process's
 * lock, and builds the error texts that tests compare with. The lock wait repeats the single lock
 * check, and the short form of the common message passes its number's description to the full
 * form.
 */
#include "data_support.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "common/failure.h"

namespace тест {

Байты байты_файла(const QString& имя) {
    QFile ф(имя);
    if (!ф.open(QIODevice::ReadOnly)) return {};
    const QByteArray б = ф.readAll();
    return Байты(б.begin(), б.end());
}

bool файл_есть(const QString& имя) {
    return QFileInfo::exists(имя);
}

void записать_файл(const QString& имя, const Байты& байты) {
    QFile ф(имя);
    // A failed open leaves this helper but not its caller, which goes on without the file written.
    ASSERT_TRUE(ф.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ф.write(reinterpret_cast<const char*>(байты.data()), static_cast<qint64>(байты.size()));
}

// Whether process `pid` holds a kernel lock (flock) on `путь`, as /proc/locks
// lists it: "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF".
bool держит_замок(qint64 pid, const QByteArray& путь) {
    struct stat о;
    if (::stat(путь.constData(), &о) != 0) return false;
    QFile замки("/proc/locks");
    if (!замки.open(QIODevice::ReadOnly)) return false;
    // The colon keeps inode 678 from matching a lock on inode 5678.
    const QByteArray узел = ":" + QByteArray::number(static_cast<qulonglong>(о.st_ino));
    for (const QByteArray& строка : замки.readAll().split('\n')) {
        const QList<QByteArray> поля = строка.simplified().split(' ');
        // A process still waiting for the lock has "->" in the second field, so it does not count
        // as a holder.
        if (поля.size() >= 6 && поля[1] == "FLOCK" && поля[4] == QByteArray::number(pid) &&
            поля[5].endsWith(узел)) {
            return true;
        }
    }
    return false;
}

bool дождаться_замка(const QProcess& п, const QByteArray& путь) {
    // 500 tries 20 ms apart give up after about ten seconds.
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
