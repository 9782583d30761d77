// The usage report: the counter from Money.dat, the log from Result.dat, the
// text into the report window. No error handler: a data file that cannot be read
// ends the program through the click guard of the forms layer.
//
// The log is read whole when the window opens (the report is a snapshot of that
// moment), but kept as the file's bytes: a line of the report is made only when
// the box shows, measures or copies it, a run of lines at a time, so opening the
// report of a full log costs no more time or memory than a few hundred lines.

#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "app/module1.h"
#include "app/state.h"
#include "report/report.h"
#include "store/codec.h"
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

// Slots 1 to `сколько` of Result.dat as they lie in the file; slots beyond its
// end read as zeros, that is as empty records, so a counter larger than the log
// still gets one line per session.
std::vector<std::uint8_t> прочитать_журнал(int сколько) {
    хранилище::Файл_записей журнал(хранилище::имя_сеансов, хранилище::длина_сеанс,
                                   хранилище::Способ_записи::На_месте);
    std::vector<std::uint8_t> байты;
    журнал.читать_подряд(1, сколько, байты);
    журнал.закрыть();
    return байты;
}

// The report's lines over the log read when the window opened. A run of lines is
// built by the report text itself, for the sessions of the run numbered from 1;
// the session number and its blanks at the head of each line are then those of
// the line's own session. Every line of the text is so byte for byte what the
// whole report would hold.
class Строки_отчета final : public окна::Источник_строк {
  public:
    Строки_отчета(std::vector<std::uint8_t> журнал, int сеансов)
        : журнал_(std::move(журнал)), сеансов_(сеансов) {}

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

    const std::vector<std::uint8_t> журнал_;
    const int сеансов_;
    const QLocale локаль_;
    // The runs made last, the newest first.
    mutable std::deque<Блок> блоки_;
    // The length of each line once made, -1 before; empty until one is asked for.
    mutable std::vector<int> длины_;
};

}  // namespace

void Вывод_отчета() {
    прочитать_число_сеансов();
    const int сколько = std::max<int>(Модуль1().Номер_сеанса, 0);
    auto строки = std::make_shared<Строки_отчета>(прочитать_журнал(сколько), сколько);
    формы::загрузить(окна::Отчет11);
    окна::отчет11::ВыводОтчета()->показать(std::move(строки), QChar(отчет::конец_строки));
    формы::показать(окна::Отчет11);
}
