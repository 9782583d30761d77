#pragma once
// A failure of the program: a number and a description, as the user sees them in
// the error message. Failures travel as exceptions of this one type; the guarded
// procedures of the code module catch them, and the click-handler wrapper of the
// forms layer catches whatever a guarded procedure does not.

#include <QString>
#include <exception>

namespace сбой {

// The numbers the program uses. The file failures keep the numbers users of the
// old record-access programs know from their messages.
enum Номер : int {
    Переполнение = 6,
    Деление_на_ноль = 11,
    Несоответствие_типа = 13,
    Ошибка_загрузки_библиотеки = 48,
    Внутренняя_ошибка = 51,
    Неверное_имя_файла = 52,
    Файл_не_найден = 53,
    Файл_уже_открыт = 55,
    Ошибка_ввода_вывода = 57,
    Неверная_длина_записи = 59,
    Диск_заполнен = 61,
    Неверный_номер_записи = 63,
    Доступ_запрещен = 70,
    Ошибка_доступа_к_файлу = 75,
    Путь_не_найден = 76,
};

// Russian description of a failure number; an unknown number gets a generic text.
QString описание(int номер);

// The failure number for an operating-system error code (errno).
int номер_для_errno(int код);

}  // namespace сбой

class Сбой : public std::exception {
  public:
    explicit Сбой(int номер);
    Сбой(int номер, QString описание);

    int номер() const noexcept { return номер_; }
    const QString& описание() const noexcept { return описание_; }
    const char* what() const noexcept override { return что_.constData(); }

  private:
    int номер_;
    QString описание_;
    QByteArray что_;
};

// Throws the failure that stands for the operating-system error `код`.
[[noreturn]] void бросить_сбой_errno(int код);
