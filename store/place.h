#pragma once
// Where a file really lies: the folder that holds it, by descriptor, and its
// name there. Every file the program opens or writes is reached this one way.
// Each component of a path is opened relative to the folder's descriptor held
// so far, with O_PATH | O_NOFOLLOW, so the kernel follows no link on the way;
// a link met is checked and read on the descriptor that opened it (fstat,
// readlinkat(fd, "")), never looked up by its name again, so nothing can be
// swapped in between the check and the use. Whose links are followed is one
// rule (можно_следовать), applied at every hop: the links of the data files'
// names, the folders of their targets, and every folder of a path given.
// The words of a failure on a file are in store/messages.h.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QString>
#include <string>

#include "common/failure.h"
#include "store/messages.h"

namespace хранилище {

// Whether a link owned by `владелец` in the folder `папка` may be followed. In
// a folder only its owner may write, any link is his choice or the user's. In
// one others may write, only the user's own links and root's are; the
// folder's owner is trusted besides only where the folder is sticky, where he
// is the one who keeps it safe (the kernel's protected_symlinks rule).
bool можно_следовать(const struct stat& папка, uid_t владелец);

class Место {
  public:
    // A data file in the working folder.
    explicit Место(const char* имя_данных);
    // A file named by a path: the folder part is walked now, component by
    // component; a link on the way that may not be followed, or a component
    // missing, is a Сбой naming the file by its last name.
    struct Путь {
        std::string путь;
    };
    explicit Место(Путь п);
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
    // As открыть(флаги, false), but a missing file (the last name, where the
    // links lead) is -1 with errno ENOENT, not a failure; the place is then
    // where the file would be made. Anything else fails as открыть does.
    int найти(int флаги);

    // The file's name for messages: the data file's own, or the path as given.
    const char* имя_данных() const { return имя_данных_; }
    int папка() const { return папка_; }  // AT_FDCWD for the working folder
    const std::string& имя() const { return имя_; }
    // The folder for the user to read: the working folder's path, or the path
    // the links give.
    QString папка_для_сообщения() const;
    // The holding folder's own status (fetched once).
    const struct stat& о_папке();
    // The file as reached, for the user: its real folder and its name there.
    QString путь_для_сообщения() const;

  private:
    void шаг_по_ссылке();
    int пройти_папки(int от, const std::string& папки, std::string& путь);

    std::string свое_имя_;  // the last name of a path given, for messages
    bool нет_сбоя_если_нет_ = false;
    const char* имя_данных_;
    int папка_ = AT_FDCWD;
    std::string имя_;
    std::string путь_папки_;  // empty: the working folder
    struct stat о_папке_ {};
    bool есть_о_папке_ = false;
};

// The folder `путь` (absolute), walked as a file's path is, and opened. With
// `своя`, it is to be the user's own: made where it is missing (0700, with the
// folders above it that are missing, each synced into its parent), and one
// that is a link, is someone else's or may be written by others is refused (a
// Сбой saying which). Its descriptor; a failure is a Сбой.
int открыть_папку(const std::string& путь, bool своя);

// The name of a temporary file the program makes beside `имя` in a save:
// ".<имя>.<eight hex digits>.vremiks-tmp", hidden, and its own by its pattern.
std::string имя_временного(const std::string& имя, unsigned случай);
// Whether `кандидат` is such a name made for `имя`.
bool временный_для(const std::string& кандидат, const std::string& имя);

// Closing a descriptor whose failure changes nothing (one only read, or one being
// given up after another failure).
void закрыть_молча(int fd);

}  // namespace хранилище
