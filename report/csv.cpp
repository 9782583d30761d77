#include "report/csv.h"

#include <QString>
#include <QStringList>
#include <cmath>

#include "common/numbers.h"

namespace отчет {

namespace {

// The column captions of the report window.
const QStringList& заголовки() {
    static const QStringList з = {
        QStringLiteral("Номер сеанса"),
        QStringLiteral("День недели"),
        QStringLiteral("Начало сеанса"),
        QStringLiteral("Окончание сеанса"),
        QStringLiteral("Время сеанса"),
        QStringLiteral("Часовой тариф, руб/час"),
        QStringLiteral("Израсходованные деньги за сеанс, руб"),
        QStringLiteral("Остаток денег, руб"),
    };
    return з;
}

// Hours and the rate are shown as the report shows them: as the single they round
// to, the values beyond the single range going to infinity.
QString показ(double значение) {
    // A finite double too large for a float has no defined conversion, so it is made infinite
    // first, keeping its sign: -1e39 becomes minus infinity. NaN passes through.
    if (std::isfinite(значение) && std::fabs(значение) >= 0x1.ffffffp127) {
        значение = std::copysign(HUGE_VAL, значение);
    }
    return числа::текст(static_cast<float>(значение));
}

// A time as hour:minute, the minute with two digits before its separator.
QString время(float час, float минута) {
    QString м = числа::текст(минута);
    // 5 gives "05" and 5.5 gets its zero too; a negative minute or NaN stays as it is.
    if (минута >= 0 && минута < 10) м.prepend(QLatin1Char('0'));
    return числа::текст(час) + QLatin1Char(':') + м;
}

// With a semicolon as separator, 3,5 stays bare, while a"b becomes "a""b".
void поле(QString& строка, const QString& значение, QChar разделитель) {
    const bool в_кавычках = значение.contains(разделитель) || значение.contains(u'"') ||
                            значение.contains(u'\r') || значение.contains(u'\n');
    if (!в_кавычках) {
        строка += значение;
        return;
    }
    строка += QLatin1Char('"');
    for (const QChar з : значение) {
        if (з == u'"') строка += QLatin1Char('"');
        строка += з;
    }
    строка += QLatin1Char('"');
}

// A text cell that a spreadsheet would take for a formula (a damaged day such as
// "=1+2" or "@SUM(A1)") gets an apostrophe in front, which makes it text there.
QString как_текст(const QString& значение) {
    static const QString начала = QStringLiteral("=+-@\t\r");
    if (!значение.isEmpty() && начала.contains(значение.front())) {
        return QLatin1Char('\'') + значение;
    }
    return значение;
}

// A figure stays as it is, a negative one included; one that is no finite
// number is the text it is written as ("-Infinity").
QString как_число(const QString& показано) {
    if (показано.size() > 1 && показано[0] == u'-' && показано[1].isDigit()) return показано;
    return как_текст(показано);
}

void строка_таблицы(QString& текст, const QStringList& поля, QChar разделитель) {
    for (qsizetype i = 0; i < поля.size(); ++i) {
        if (i > 0) текст += разделитель;
        поле(текст, поля[i], разделитель);
    }
    текст += QStringLiteral("\r\n");
}

}  // namespace

QChar разделитель_полей() {
    return числа::локаль().decimalPoint() == QStringLiteral(",") ? QLatin1Char(';')
                                                                 : QLatin1Char(',');
}

QByteArray таблица_csv(int число_сеансов, std::span<const Тип_сеанс> сеансы) {
    const QChar разделитель = разделитель_полей();
    QString текст;
    текст.reserve(128 + static_cast<qsizetype>(std::max(число_сеансов, 0)) * 80);
    текст += QChar(0xFEFF);
    строка_таблицы(текст, заголовки(), разделитель);
    static const Тип_сеанс пустой{};
    for (int n = 1; n <= число_сеансов; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const Тип_сеанс& с = i < сеансы.size() ? сеансы[i] : пустой;
        строка_таблицы(
            текст,
            {QString::number(n), как_текст(с.День), как_текст(время(с.Начало_час, с.Начало_мин)),
             как_текст(время(с.Конец_час, с.Конец_мин)), как_число(показ(с.Часов)),
             как_число(показ(с.Тариф_ср)), как_число(числа::текст(с.Потрачено)),
             как_число(числа::текст(с.Остаток))},
            разделитель);
    }
    return текст.toUtf8();
}

}  // namespace отчет
