// The usage report: the counter from Money.dat, the log from Result.dat, the
// text into the report window. No error handler: a data file that cannot be read
// ends the program through the click guard of the forms layer. The report saved
// for a spreadsheet is the one the window lists, and taking the last session
// back (guarded as every save is) goes by what the window lists, where the files
// still hold it.
//
// The log is read whole when the window opens (the report is a snapshot of that
// moment), but kept as the file's bytes: a line of the report is made only when
// the box shows, measures or copies it, a run of lines at a time, so opening the
// report of a full log costs no more time or memory than a few hundred lines.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/module1.h"
#include "app/state.h"
#include "card/card.h"
#include "common/failure.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "report/csv.h"
#include "report/report.h"
#include "store/codec.h"
#include "store/files.h"
#include "store/whole_file.h"
#include "windows/charts.h"
#include "windows/report.h"
#include "windows/undo_question.h"
#include "windows/windows.h"

namespace {

Тип_деньги прочитать_деньги() {
    хранилище::Файл_денег деньги;
    const Тип_деньги запись = деньги.читать(1);
    деньги.закрыть();
    return запись;
}

bool одинаковы(const Тип_деньги& а, const Тип_деньги& б) {
    return хранилище::закодировать(а) == хранилище::закодировать(б);
}

// Slots 1 to `сколько` of Result.dat as they lie in the file, and the file as it
// was opened; slots beyond its end read as zeros, that is as empty records, so a
// counter larger than the log still gets one line per session.
struct Журнал {
    std::vector<std::uint8_t> байты;
    хранилище::Отпечаток_файла отпечаток;
};

Журнал прочитать_журнал(int сколько) {
    хранилище::Файл_записей журнал(хранилище::имя_сеансов, хранилище::длина_сеанс,
                                   хранилище::Способ_записи::На_месте);
    Журнал ж;
    ж.отпечаток = журнал.отпечаток();
    журнал.читать_подряд(1, сколько, ж.байты);
    журнал.закрыть();
    return ж;
}

// The report's lines over the log read when the window opened. A run of lines is
// built by the report text itself, for the sessions of the run numbered from 1;
// the session number and its blanks at the head of each line are then those of
// the line's own session. Every line of the text is so byte for byte what the
// whole report would hold.
class Строки_отчета final : public формы::Источник_строк {
  public:
    // The lines of sessions 1 to `сеансов`, the counter of `деньги`, whose slots
    // are `журнал`.
    Строки_отчета(const Тип_деньги& деньги, Журнал журнал)
        : деньги_(деньги),
          отпечаток_(журнал.отпечаток),
          журнал_(std::move(журнал.байты)),
          сеансов_(std::max<int>(деньги.Число_сеансов, 0)) {}

    // One line per session and the empty one behind the last line end.
    qsizetype строк() const override { return сеансов_ + 1; }

    QString строка(qsizetype номер) const override {
        if (номер < 0 || номер >= сеансов_) return {};
        return блок(номер / в_блоке).строки[static_cast<std::size_t>(номер % в_блоке)];
    }

    // A screen reader counts its way through the text by the lines' lengths: each
    // run of lines is made for them once, and only the lengths are kept.
    qsizetype длина(qsizetype номер) const override {
        if (номер < 0 || номер >= сеансов_) return 0;
        if (длины_.empty()) длины_.assign(static_cast<std::size_t>(сеансов_), -1);
        if (длины_[static_cast<std::size_t>(номер)] < 0) {
            const Блок& б = блок(номер / в_блоке);
            for (std::size_t i = 0; i < б.строки.size(); ++i) {
                длины_[static_cast<std::size_t>(б.номер * в_блоке) + i] =
                    static_cast<int>(б.строки[i].size());
            }
        }
        return длины_[static_cast<std::size_t>(номер)];
    }

    // The column of a session's line a character stands in, from where the
    // report put each piece of that line.
    int столбец(qsizetype номер, qsizetype знак) const override {
        if (номер < 0 || номер >= сеансов_ || знак < 0 || знак >= длина(номер)) return -1;
        const Тип_сеанс запись = хранилище::раскодировать_сеанс(
            std::span(журнал_.data() + static_cast<std::size_t>(номер) * хранилище::длина_сеанс,
                      хранилище::длина_сеанс));
        const QLocale прежняя;
        const bool другая = прежняя != локаль_;
        if (другая) QLocale::setDefault(локаль_);
        const auto начала = отчет::начала_столбцов(static_cast<int>(номер + 1), запись);
        if (другая) QLocale::setDefault(прежняя);
        int столбец = 0;
        while (столбец + 1 < отчет::столбцов && начала[столбец + 1] <= знак) ++столбец;
        return столбец;
    }

    // The listed sessions: slots 1 to сеансов() of the log as read.
    const std::vector<std::uint8_t>& журнал() const { return журнал_; }
    int сеансов() const { return сеансов_; }
    // Money.dat as the lines were made from it, and Result.dat as it was opened.
    const Тип_деньги& деньги() const { return деньги_; }
    const хранилище::Отпечаток_файла& отпечаток_журнала() const { return отпечаток_; }
    // The record of the last session listed; there must be one.
    Тип_сеанс последний() const {
        return хранилище::раскодировать_сеанс(std::span(
            журнал_.data() + static_cast<std::size_t>(сеансов_ - 1) * хранилище::длина_сеанс,
            хранилище::длина_сеанс));
    }

  private:
    static constexpr qsizetype в_блоке = 64;
    static constexpr std::size_t блоков_в_памяти = 32;

    struct Блок {
        qsizetype номер;
        std::vector<QString> строки;
    };

    // The shown session number and the blanks of its column.
    static QString начало_строки(qsizetype сеанс) {
        QString н = QString::number(сеанс);
        return н + QString(std::max<qsizetype>(0, отчет::ширина_номера - 1 - н.size()),
                           QLatin1Char(' '));
    }

    // The lines of `записи`, without their line ends, numbered from 1 as in a
    // report of these sessions alone.
    static std::vector<QString> строки_текста(std::span<const Тип_сеанс> записи) {
        const int сколько = static_cast<int>(записи.size());
        const QString текст = отчет::текст_отчета(сколько, записи);
        std::vector<QString> строки;
        строки.reserve(записи.size());
        for (const QStringView с : QStringView(текст).split(QChar(отчет::конец_строки))) {
            строки.push_back(с.toString());
        }
        строки.pop_back();  // behind the last line end
        if (static_cast<int>(строки.size()) == сколько) return строки;
        // A day name holding a carriage return: each line made on its own, so the
        // line keeps that character inside it.
        строки.clear();
        for (const Тип_сеанс& з : записи) {
            QString т = отчет::текст_отчета(1, std::span(&з, 1));
            т.chop(1);
            т.replace(0, начало_строки(1).size(),
                      начало_строки(static_cast<qsizetype>(строки.size()) + 1));
            строки.push_back(std::move(т));
        }
        return строки;
    }

    const Блок& блок(qsizetype номер) const {
        const auto найден = std::find_if(блоки_.begin(), блоки_.end(),
                                         [номер](const Блок& б) { return б.номер == номер; });
        if (найден != блоки_.end()) return *найден;

        const qsizetype первый = номер * в_блоке;
        const qsizetype сколько = std::min<qsizetype>(в_блоке, сеансов_ - первый);
        std::vector<Тип_сеанс> записи;
        записи.reserve(static_cast<std::size_t>(сколько));
        for (qsizetype i = 0; i < сколько; ++i) {
            const auto начало = static_cast<std::size_t>(первый + i) * хранилище::длина_сеанс;
            записи.push_back(хранилище::раскодировать_сеанс(
                std::span(журнал_.data() + начало, хранилище::длина_сеанс)));
        }
        // The numbers as they were written when the window opened.
        const QLocale прежняя;
        const bool другая = прежняя != локаль_;
        if (другая) QLocale::setDefault(локаль_);
        std::vector<QString> строки = строки_текста(записи);
        if (другая) QLocale::setDefault(прежняя);
        for (qsizetype i = 0; первый > 0 && i < сколько; ++i) {
            QString& с = строки[static_cast<std::size_t>(i)];
            с.replace(0, начало_строки(i + 1).size(), начало_строки(первый + i + 1));
        }
        if (блоки_.size() == блоков_в_памяти) блоки_.pop_back();
        блоки_.push_front({номер, std::move(строки)});
        return блоки_.front();
    }

    const Тип_деньги деньги_;
    const хранилище::Отпечаток_файла отпечаток_;
    const std::vector<std::uint8_t> журнал_;
    const int сеансов_;
    const QLocale локаль_;
    // The runs made last, the newest first.
    mutable std::deque<Блок> блоки_;
    // The length of each line once made, -1 before; empty until one is asked for.
    mutable std::vector<int> длины_;
};

// The lines the report window shows now; gone with the window.
std::weak_ptr<const Строки_отчета>& показанные() {
    static std::weak_ptr<const Строки_отчета> п;
    return п;
}

void показать_строки(std::shared_ptr<const Строки_отчета> строки) {
    namespace имя = окна::Отчет11;
    формы::загрузить(окна::Отчет11::имя);
    показанные() = строки;
    const bool есть_сеансы = строки->сеансов() > 0;
    имя::ВыводОтчета()->показать(std::move(строки), QChar(отчет::конец_строки));
    // With no session in the log there is nothing to take back.
    if (!есть_сеансы && имя::ОтменаСеанса()->hasFocus()) имя::Возврат()->setFocus();
    имя::ОтменаСеанса()->setEnabled(есть_сеансы);
    формы::показать(окна::Отчет11::имя);
}

QString путь_для_глаз(const QString& путь) {
    return QDir::toNativeSeparators(путь);
}

// The file the save dialog proposes: the report of today, in the user's documents
// (or, where there is no such folder, the home folder, or else the data folder).
QString предложенный_файл() {
    QString папка = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (папка.isEmpty() || !QDir(папка).exists()) папка = QDir::homePath();
    if (!QDir(папка).exists()) папка = QDir::currentPath();
    return QDir(папка).filePath(
        QStringLiteral("Vremiks-отчет-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

QByteArray таблица_показанного(const Строки_отчета& строки) {
    std::vector<Тип_сеанс> записи;
    записи.reserve(static_cast<std::size_t>(строки.сеансов()));
    for (int i = 0; i < строки.сеансов(); ++i) {
        записи.push_back(хранилище::раскодировать_сеанс(
            std::span(строки.журнал().data() + static_cast<std::size_t>(i) * хранилище::длина_сеанс,
                      хранилище::длина_сеанс)));
    }
    return отчет::таблица_csv(строки.сеансов(), записи);
}

}  // namespace

void Вывод_отчета() {
    const Тип_деньги деньги = прочитать_деньги();
    Модуль1().Номер_сеанса = деньги.Число_сеансов;
    показать_строки(std::make_shared<Строки_отчета>(
        деньги, прочитать_журнал(std::max<int>(деньги.Число_сеансов, 0))));
}

void Отчет_без_последнего_сеанса() {
    const std::shared_ptr<const Строки_отчета> были = показанные().lock();
    if (!были || !формы::найти(окна::Отчет11::имя)) return;
    const int сколько = std::max(были->сеансов() - 1, 0);
    Журнал журнал{
        {были->журнал().begin(),
         были->журнал().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(сколько) *
                                                              хранилище::длина_сеанс)},
        были->отпечаток_журнала()};
    показать_строки(std::make_shared<Строки_отчета>(Модуль1().Деньги, std::move(журнал)));
}

namespace {

// Result.dat against the report: whether it is still the very file, unchanged,
// that the report was read from, and whether it still holds the sessions the
// report lists (the same bytes in their slots).
struct Журнал_сейчас {
    bool тот_же_файл;
    bool те_же_сеансы;
};

Журнал_сейчас журнал_как_в_отчете(const Строки_отчета& строки) {
    хранилище::Файл_записей журнал(хранилище::имя_сеансов, хранилище::длина_сеанс,
                                   хранилище::Способ_записи::На_месте);
    Журнал_сейчас ж{журнал.отпечаток() == строки.отпечаток_журнала(), true};
    if (!ж.тот_же_файл) {
        std::vector<std::uint8_t> байты;
        журнал.читать_подряд(1, строки.сеансов(), байты);
        ж.те_же_сеансы = байты == строки.журнал();
    }
    журнал.закрыть();
    return ж;
}

// Charts left open over the report are drawn again from the files, so that they
// show what the report lists.
void диаграммы_заново() {
    if (!формы::найти(окна::Диаграммы::имя)) return;
    Вывод_диаграмм();
    формы::показать(окна::Отчет11::имя);
}

// The report read again from the files, the charts over it too, and the user
// told which files had changed behind it.
void отчет_заново(const QStringList& файлы) {
    Вывод_отчета();
    диаграммы_заново();
    формы::сообщить(карта::отчет_прочитан_заново(файлы, std::max<int>(Модуль1().Номер_сеанса, 0)));
}

// Runs `шаг` with Money.dat open and its record as read in that opening, where
// Money.dat and Result.dat still hold what the open report lists, so that the
// question and the taking back go by what the user sees. Where either file
// changed behind the window, the report is read again and the user told instead.
using Шаг_по_отчету =
    std::function<void(const Строки_отчета&, хранилище::Файл_денег&, const Тип_деньги&)>;

void по_показанному(const Шаг_по_отчету& шаг) {
    const std::shared_ptr<const Строки_отчета> строки = показанные().lock();
    if (!строки) return;
    const Журнал_сейчас журнал = журнал_как_в_отчете(*строки);
    bool деньги_те_же = false;
    {
        хранилище::Файл_денег файл;
        const Тип_деньги деньги = файл.читать(1);
        деньги_те_же = одинаковы(деньги, строки->деньги());
        if (деньги_те_же && журнал.те_же_сеансы) {
            шаг(*строки, файл, деньги);
            return;
        }
    }
    // Named: each file that changed, Result.dat too where only sessions past
    // those listed came in.
    QStringList изменились;
    if (!деньги_те_же) изменились << хранилище::имя_денег;
    if (!журнал.тот_же_файл) изменились << хранилище::имя_сеансов;
    отчет_заново(изменились);
}

}  // namespace

void Вопрос_об_отмене() {
    под_защитой([] {
        по_показанному(
            [](const Строки_отчета& строки, хранилище::Файл_денег& файл, const Тип_деньги& деньги) {
                файл.закрыть();
                if (деньги.Число_сеансов < 1) return;
                const Тип_сеанс последний = строки.последний();
                const карта::Отмена_сеанса отмена = карта::без_последнего_сеанса(деньги, последний);
                окна::Вопрос_отмена::задать(карта::вопрос_об_отмене(деньги.Число_сеансов, последний,
                                                                    деньги.Остаток, отмена));
                формы::показать_над(окна::Вопрос_отмена::имя, окна::Отчет11::имя);
            });
    });
}

void Отмена_сеанса() {
    bool отменен = false;
    под_защитой([&отменен] {
        по_показанному([&отменен](const Строки_отчета& строки, хранилище::Файл_денег& файл,
                                  const Тип_деньги& деньги) {
            if (деньги.Число_сеансов < 1) return;
            // Result.dat is not written: the record stays past the lowered counter,
            // unseen, as after a session whose counter was never raised.
            const Тип_деньги новые =
                карта::без_последнего_сеанса(деньги, строки.последний()).деньги;
            файл.писать(1, новые);
            файл.закрыть();

            Модуль1().Деньги = новые;
            Модуль1().Номер_сеанса = новые.Число_сеансов;
            Модуль1().Остаток_денег = новые.Остаток;
            отменен = true;
        });
    });
    if (!отменен) return;
    Отчет_без_последнего_сеанса();
    // Charts left open over the report would show the session still there.
    диаграммы_заново();
}

void Сохранение_отчета() {
    const std::shared_ptr<const Строки_отчета> строки = показанные().lock();
    if (!строки) return;
    const QString путь = формы::выбрать_файл_для_записи(
        формы::найти(окна::Отчет11::имя), QStringLiteral("Сохранить отчет"), предложенный_файл(),
        QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"));
    if (путь.isEmpty()) return;
    const std::string файл = QFile::encodeName(путь).toStdString();
    const auto не_данные = [&](const QString& куда) {
        формы::сообщить(QStringLiteral("Отчет не сохранен: «%1» — файл данных программы, отчет "
                                       "не может его заменить. Выберите другое имя файла.")
                            .arg(путь_для_глаз(куда)));
    };
    if (хранилище::файл_данных(файл)) {
        не_данные(путь);
        return;
    }
    хранилище::Записано записано;
    try {
        const QByteArray таблица = таблица_показанного(*строки);
        записано = хранилище::записать_целиком(
            файл, std::span(reinterpret_cast<const std::uint8_t*>(таблица.constData()),
                            static_cast<std::size_t>(таблица.size())));
    } catch (const Сбой& с) {
        формы::сообщить(QStringLiteral("Отчет не сохранен в файл «%1»: %2 (ошибка %3).")
                            .arg(путь_для_глаз(путь), с.описание(), QString::number(с.номер())));
        return;
    }
    // Named as the file really is: a link chosen leads to it.
    if (записано.файл_данных) {
        не_данные(записано.путь);
        return;
    }
    формы::сообщить(
        QStringLiteral("Отчет сохранен в файл «%1».").arg(путь_для_глаз(записано.путь)));
}
