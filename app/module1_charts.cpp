// The charts over the report, and closed with it: the balance and counter from
// Money.dat, the log from Result.dat, the tariffs from Tariff.dat, read only. A file that is not
// there is not created: it reads as empty. A file that cannot be read leaves its
// charts empty with a line saying why, and the program goes on.

#include <QFileInfo>
#include <QWidget>
#include <algorithm>

#include "app/charts_library.h"
#include "app/module1.h"
#include "common/failure.h"
#include "forms/forms.h"
#include "report/charts.h"
#include "store/files.h"
#include "tariffs/table.h"
#include "tariffs/week.h"
#include "windows/charts.h"
#include "windows/report.h"
#include "windows/windows.h"

namespace {

bool есть(const char* имя) {
    return QFileInfo::exists(QString::fromLatin1(имя));
}

QString не_прочитан(const char* имя, const Сбой& с) {
    return QStringLiteral("Файл %1 не прочитан (ошибка %2: %3)")
        .arg(QString::fromLatin1(имя), QString::number(с.номер()), с.описание());
}

struct Журнал {
    Тип_деньги деньги;
    std::vector<Тип_сеанс> сеансы;
    QString заметка;  // why there is nothing to draw
    bool прочитан = true;
};

Журнал прочитать_журнал() {
    Журнал ж;
    const char* файл = хранилище::имя_денег;
    try {
        if (есть(хранилище::имя_денег)) {
            хранилище::Файл_денег деньги;
            ж.деньги = деньги.читать(1);
            деньги.закрыть();
        }
        // Sessions past the end of the log are listed as empty records, as in the report.
        файл = хранилище::имя_сеансов;
        if (ж.деньги.Число_сеансов > 0 && есть(хранилище::имя_сеансов)) {
            хранилище::Файл_сеансов сеансы;
            ж.сеансы = сеансы.читать_подряд(1, ж.деньги.Число_сеансов);
            сеансы.закрыть();
        }
    } catch (const Сбой& сбой) {
        return {{}, {}, не_прочитан(файл, сбой), false};
    }
    if (ж.деньги.Число_сеансов <= 0) ж.заметка = QStringLiteral("Сеансов в журнале нет");
    return ж;
}

std::vector<Тип_тариф> прочитать_тарифы() {
    if (!есть(хранилище::имя_тарифов)) return {};
    хранилище::Файл_тарифов тарифы;
    std::vector<Тип_тариф> записи = тарифы.читать_подряд(1, тарифы::записей);
    тарифы.закрыть();
    return записи;
}

}  // namespace

void Вывод_диаграмм() {
    // The window is in a library of its own, loaded at its first opening.
    if (!под_защитой(библиотека_диаграмм::загрузить)) return;
    окна::Диаграммы::Содержание с;
    const Журнал ж = прочитать_журнал();
    с.сеансов = std::max<int>(ж.деньги.Число_сеансов, 0);
    с.остаток = ж.деньги.Остаток;
    if (ж.прочитан) с.ход = диаграммы::ход_остатка(с.сеансов, ж.сеансы, с.остаток);
    с.по_дням = диаграммы::по_дням_недели(с.сеансов, ж.сеансы);
    с.заметка_журнала = ж.заметка;
    с.журнал_прочитан = ж.прочитан;
    try {
        с.неделя = тарифы::неделя_тарифов(прочитать_тарифы());
        if (!с.неделя.задана) с.заметка_тарифов = QStringLiteral("Тарифы не заданы");
    } catch (const Сбой& сбой) {
        с.неделя = тарифы::неделя_тарифов({});
        с.заметка_тарифов = не_прочитан(хранилище::имя_тарифов, сбой);
    }
    // A window left open from an earlier press shows an older snapshot.
    формы::выгрузить(окна::Диаграммы::имя);
    QWidget* окно = формы::загрузить(окна::Диаграммы::имя);
    библиотека_диаграмм::заполнить(окно, с);
    // Over the middle of the report they belong to; the report closes them when
    // it goes.
    формы::показать_над(окна::Диаграммы::имя, окна::Отчет11::имя);
}
