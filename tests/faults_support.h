#pragma once
// Faults put under the store: while a Сбой_вызовов lives, one chosen file system
// call of the store (counted from its making) goes wrong, or the process dies
// just before or just after it.

#include <cerrno>
#include <string>
#include <vector>

namespace тест {

enum class Порча {
    Нет,             // every call as usual; only counted
    Ошибка,          // the call fails with the given code
    Короткая,        // a write writes half of what it was given and says so
    Короткая_и_всё,  // the same, and every later call fails with the given code
    Смерть_до,       // the process ends before the call is made
    Смерть_после,    // the process ends right after the call returns
};

// Exit codes of a process that died on purpose.
inline constexpr int умер_до = 77;
inline constexpr int умер_после = 78;

class Сбой_вызовов {
  public:
    // Spoils call number `номер` (from 1) as `порча` says; номер 0 spoils none.
    Сбой_вызовов(int номер, Порча порча, int код = EIO);
    // Only counts.
    Сбой_вызовов() : Сбой_вызовов(0, Порча::Нет) {}
    // Every call named `имя` ("rename", "fsync", …) fails with `код`.
    Сбой_вызовов(const char* имя, int код);
    // Only the first call named `имя` fails with `код`; with `и_всё_после`,
    // every call after it fails too (a device that gave up).
    Сбой_вызовов(const char* имя, int код, bool и_всё_после);
    ~Сбой_вызовов();
    Сбой_вызовов(const Сбой_вызовов&) = delete;
    Сбой_вызовов& operator=(const Сбой_вызовов&) = delete;

    // The calls made so far, by name, in order.
    const std::vector<std::string>& вызовы() const;
    // Whether the call was spoiled (it came, and it was a write where a short one was asked).
    bool испорчен() const;
};

// While it lives, the store's file calls keep to the access rights of the files
// as an ordinary user must (the tests run as root, who may write anything): a
// file without its owner's write right cannot be opened for writing.
class Права_пользователя {
  public:
    Права_пользователя();
    ~Права_пользователя();
    Права_пользователя(const Права_пользователя&) = delete;
    Права_пользователя& operator=(const Права_пользователя&) = delete;
};

// Whether a spoiling of this kind can fall on call `имя`: a short write only on a write.
bool применима(Порча порча, const std::string& имя);

}  // namespace тест
