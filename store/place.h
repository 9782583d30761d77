#pragma once
// Where a data file really lies: the folder that holds it, by descriptor, and
// its name there, symbolic links followed one hop at a time. Also the words
// of a failure on a data file: which file, what failed and why.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QString>
#include <string>

namespace хранилище {

class Место {
  public:
    explicit Место(const char* имя_данных);
    // The same place in another folder: a name found there, `путь` for messages.
    Место(const char* имя_данных, int папка, std::string имя, std::string путь);
    ~Место();
    Место(const Место&) = delete;
    Место& operator=(const Место&) = delete;

    // Opens the file with `флаги` (O_NOFOLLOW, O_NONBLOCK and O_CLOEXEC added),
    // following the links that lead to it. A link planted by another user in a
    // folder others may write is not followed (failure 70 naming it and its
    // owner). With `создать`, a missing file is made empty (0666 less the umask)
    // where the last link points, and `создан` says so.
    int открыть(int флаги, bool создать, bool* создан = nullptr);
    // Opens the file where the last opening found it, links no further followed
    // (O_CREAT makes it, 0666 less the umask); -1 with errno on failure.
    int открыть_снова(int флаги) const;

    const char* имя_данных() const { return имя_данных_; }
    int папка() const { return папка_; }  // AT_FDCWD for the working folder
    const std::string& имя() const { return имя_; }
    // The folder for the user to read: the working folder's path, or the path
    // the links give.
    QString папка_для_сообщения() const;
    // The holding folder's own status (fetched once).
    const struct stat& о_папке();

  private:
    void шаг_по_ссылке();

    const char* имя_данных_;
    int папка_ = AT_FDCWD;
    std::string имя_;
    std::string путь_папки_;  // empty: the working folder
    struct stat о_папке_ {};
    bool есть_о_папке_ = false;
};

// What the program was doing with a file when it failed.
enum class Этап { Открытие, Создание, Чтение, Запись };

// The failure for an operating-system error on a data file: the number the
// error has always had, and a description naming the file, what failed and the
// cause in words, the folder too where the folder is the cause.
[[noreturn]] void бросить_сбой_файла(int код, Место& место, Этап этап);
// A folder, a device or a pipe in the place of a data file.
[[noreturn]] void бросить_не_обычный(const Место& место);

// The name of a temporary file the program makes beside `имя` in a save:
// ".<имя>.<eight hex digits>.vremiks-tmp", hidden, and its own by its pattern.
std::string имя_временного(const std::string& имя, unsigned случай);
// Whether `кандидат` is such a name made for `имя`.
bool временный_для(const std::string& кандидат, const std::string& имя);

// Closing a descriptor whose failure changes nothing (one only read, or one being
// given up after another failure).
void закрыть_молча(int fd);

}  // namespace хранилище
