// The usage report: the counter from Money.dat, the log from Result.dat, the
// text into the report window. No error handler: a data file that cannot be read
// ends the program through the click guard of the forms layer.

#include <algorithm>

#include "app/module1.h"
#include "app/state.h"
#include "report/report.h"
#include "store/files.h"
#include "windows/forms.h"
#include "windows/report.h"
#include "windows/windows.h"

namespace {

void прочитать_число_сеансов() {
    хранилище::Файл_денег деньги;
    Модуль1().Номер_сеанса = деньги.читать(1).Число_сеансов;
    деньги.закрыть();
}

std::vector<Тип_сеанс> прочитать_сеансы(int сколько) {
    хранилище::Файл_сеансов сеансы;
    // Records beyond the end of the file read as empty records, so a counter
    // larger than the log still gets one line per session.
    std::vector<Тип_сеанс> записи = сеансы.читать_подряд(1, std::max(сколько, 0));
    сеансы.закрыть();
    return записи;
}

}  // namespace

void Вывод_отчета() {
    прочитать_число_сеансов();
    const int сколько = Модуль1().Номер_сеанса;
    const QString текст = отчет::текст_отчета(сколько, прочитать_сеансы(сколько));
    формы::загрузить(окна::Отчет11);
    // The box takes a lone carriage return as a line break, so the text goes in as
    // it is, in one step.
    окна::отчет11::ВыводОтчета()->setPlainText(текст);
    формы::показать(окна::Отчет11);
}
