#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "common/failure.h"

namespace числа {

namespace {

// Above this magnitude a double no longer rounds to a finite single.
constexpr double граница_single = 0x1.ffffffp127;

// A finite number as sign, significant digits and decimal exponent:
// value = ±0.d1d2d3… × 10^(порядок + 1), i.e. d1 stands at 10^порядок.
// The digits carry no trailing zeros; zero is {false, "0", 0}.
struct Десятичное {
    bool отрицательное = false;
    std::string цифры = "0";
    int порядок = 0;
};

// The orders of the leading digit written positionally: magnitudes from 1e-5
// up to below 1e15; others take an exponent form.
constexpr int наименьший_позиционный = -5;
constexpr int наибольший_позиционный = 14;

std::string текст_десятичного(const Десятичное& д) {
    std::string с = д.отрицательное ? "-0." : "0.";
    с += д.цифры;
    с += 'e';
    с += std::to_string(д.порядок + 1);
    return с;
}

// The digits go through to_chars and from_chars, never printf or strtod: the
// application runs under the user's C locale (Qt sets it at start), whose decimal
// separator would be a comma under Russian settings.
template <typename Число>
Число прочитать(const Десятичное& д) {
    const std::string с = текст_десятичного(д);
    Число значение{};
    const auto [конец, ошибка] = std::from_chars(с.data(), с.data() + с.size(), значение);
    (void)конец;
    if (ошибка == std::errc::result_out_of_range) {
        // Only a value too large for the type gets here; a tiny one reads as zero.
        if (д.порядок > 0) throw Сбой(сбой::Переполнение);
        return Число{};
    }
    if (ошибка != std::errc{} || std::isinf(значение)) throw Сбой(сбой::Переполнение);
    return значение;
}

void убрать_нули(Десятичное& д) {
    while (д.цифры.size() > 1 && д.цифры.back() == '0') д.цифры.pop_back();
    if (д.цифры == "0") д = Десятичное{};
}

// Adds one unit in the last kept digit (the magnitude grows).
void прибавить_единицу(Десятичное& д) {
    int i = static_cast<int>(д.цифры.size()) - 1;
    while (i >= 0 && д.цифры[i] == '9') {
        д.цифры[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++д.цифры[i];
    } else {
        д.цифры.insert(д.цифры.begin(), '1');
        ++д.порядок;
    }
}

enum class Как { Округлить, Вниз };

// Keeps the digits down to the hundredths.
Десятичное до_сотых(Десятичное д, Как как) {
    const int оставить = д.порядок + 3;  // digits before the point, plus two
    if (оставить >= static_cast<int>(д.цифры.size())) return д;
    bool вверх = false;
    if (как == Как::Округлить) {
        // Halves away from zero: the first dropped digit decides.
        вверх = оставить >= 0 && д.цифры[оставить] >= '5';
    } else {
        // Toward minus infinity: only a negative value with dropped digits moves.
        вверх = д.отрицательное;
    }
    if (оставить <= 0) {
        // Nothing is left above the hundredths.
        if (!вверх) return Десятичное{};
        return Десятичное{д.отрицательное, "1", -2};
    }
    д.цифры.resize(оставить);
    if (вверх) прибавить_единицу(д);
    убрать_нули(д);
    return д;
}

// The exact sum of two decimals. Each is laid out digit by digit from one place
// above the larger leading digit down to the smaller last digit; a single's
// digits span at most some 85 places, so the columns stay short.
Десятичное сложить(const Десятичное& а, const Десятичное& б) {
    const auto ноль = [](const Десятичное& д) { return д.цифры == "0"; };
    if (ноль(а)) return б;
    if (ноль(б)) return а;
    const auto последний = [](const Десятичное& д) {
        return д.порядок - static_cast<int>(д.цифры.size()) + 1;
    };
    const int верх = std::max(а.порядок, б.порядок) + 1;
    const int низ = std::min(последний(а), последний(б));
    const auto столбцы = [&](const Десятичное& д) {
        std::vector<int> ц(static_cast<std::size_t>(верх - низ + 1), 0);
        for (std::size_t i = 0; i < д.цифры.size(); ++i) {
            ц[static_cast<std::size_t>(верх - д.порядок) + i] = д.цифры[i] - '0';
        }
        return ц;  // ц[0] stands at 10^верх
    };
    std::vector<int> x = столбцы(а), y = столбцы(б);
    Десятичное итог;
    итог.отрицательное = а.отрицательное;
    if (а.отрицательное != б.отрицательное) {
        // The smaller magnitude is taken from the larger, whose sign the sum has.
        if (x < y) {
            std::swap(x, y);
            итог.отрицательное = б.отрицательное;
        }
        for (std::size_t i = x.size(); i-- > 0;) {
            x[i] -= y[i];
            if (x[i] < 0) {
                x[i] += 10;
                --x[i - 1];
            }
        }
    } else {
        for (std::size_t i = x.size(); i-- > 0;) {
            x[i] += y[i];
            if (x[i] > 9) {
                x[i] -= 10;
                ++x[i - 1];
            }
        }
    }
    std::size_t первая = 0;
    while (первая < x.size() && x[первая] == 0) ++первая;
    if (первая == x.size()) return Десятичное{};
    итог.цифры.clear();
    for (std::size_t i = первая; i < x.size(); ++i) итог.цифры += static_cast<char>('0' + x[i]);
    итог.порядок = верх - static_cast<int>(первая);
    убрать_нули(итог);
    return итог;
}

// The digits of `значение` correctly rounded to `значащих` significant digits
// (7 for a single, 15 for a double).
Десятичное разложить(double значение, int значащих) {
    if (значение == 0 || !std::isfinite(значение)) return Десятичное{};
    Десятичное д;
    // The same digits as printf's "%.*e" (correctly rounded), several times faster.
    char буфер[64];
    const auto [конец, ошибка] = std::to_chars(буфер, буфер + sizeof буфер - 1, значение,
                                               std::chars_format::scientific, значащих - 1);
    if (ошибка != std::errc{}) return Десятичное{};
    *конец = '\0';
    const char* п = буфер;
    if (*п == '-') {
        д.отрицательное = true;
        ++п;
    }
    д.цифры.clear();
    for (; *п != 'e'; ++п) {
        if (*п != '.') д.цифры += *п;
    }
    // The exponent carries its sign ("e+01", "e-05"); from_chars takes no '+'.
    ++п;
    if (*п == '+') ++п;
    std::from_chars(п, конец, д.порядок);
    убрать_нули(д);
    return д;
}

Десятичное разложить(float значение) {
    return разложить(static_cast<double>(значение), 7);
}
Десятичное разложить(double значение) {
    return разложить(значение, 15);
}

// The digits of `д` written out with `разделитель` as the decimal separator and no
// sign: "17", "2.5", "0.75", or an exponent form "1.5E+20" where positional
// digits would run past 15 places before or 5 zeros after the separator.
std::string без_знака(const Десятичное& д, const std::string& разделитель) {
    const std::string& ц = д.цифры;
    const int n = static_cast<int>(ц.size());
    std::string с;
    if (д.порядок < наименьший_позиционный || д.порядок > наибольший_позиционный) {
        с += ц[0];
        if (n > 1) с += разделитель + ц.substr(1);
        char порядок[16];
        std::snprintf(порядок, sizeof порядок, "E%+03d", д.порядок);
        return с + порядок;
    }
    if (д.порядок < 0) {
        return "0" + разделитель + std::string(-д.порядок - 1, '0') + ц;
    }
    const int целых = д.порядок + 1;
    if (n <= целых) return ц + std::string(целых - n, '0');
    return ц.substr(0, целых) + разделитель + ц.substr(целых);
}

}  // namespace

QLocale локаль() {
    QLocale л;
    л.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return л;
}

namespace {

QString показать(double значение, int значащих) {
    if (std::isnan(значение)) return QStringLiteral("NaN");
    if (std::isinf(значение)) {
        return значение < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    }
    const Десятичное д = разложить(значение, значащих);
    const std::string разделитель = локаль().decimalPoint().toStdString();
    QString с = QString::fromStdString(без_знака(д, разделитель));
    return д.отрицательное ? QStringLiteral("-") + с : с;
}

}  // namespace

QString текст(float значение) {
    return показать(static_cast<double>(значение), 7);
}
QString текст(double значение) {
    return показать(значение, 15);
}

float в_single(const QString& текст) {
    const QString число = текст.trimmed();
    if (число.isEmpty()) throw Сбой(сбой::Несоответствие_типа);
    bool удалось = false;
    const double значение = локаль().toDouble(число, &удалось);
    if (!удалось) {
        if (std::isinf(значение)) throw Сбой(сбой::Переполнение);
        throw Сбой(сбой::Несоответствие_типа);
    }
    if (!std::isfinite(значение)) throw Сбой(сбой::Несоответствие_типа);
    if (std::fabs(значение) >= граница_single) throw Сбой(сбой::Переполнение);
    return static_cast<float>(значение);
}

float округлить2(float значение) {
    if (!std::isfinite(значение)) return значение;
    return прочитать<float>(до_сотых(разложить(значение), Как::Округлить));
}

double округлить2(double значение) {
    if (!std::isfinite(значение)) return значение;
    return прочитать<double>(до_сотых(разложить(значение), Как::Округлить));
}

double десятичное(float значение) {
    if (!std::isfinite(значение)) return значение;
    char цифры[64];
    const auto конец = std::to_chars(цифры, цифры + sizeof цифры, значение).ptr;
    double д = 0;
    std::from_chars(цифры, конец, д);
    return д;
}

float срезать_до_сотых(float значение) {
    if (!std::isfinite(значение)) return значение;
    return прочитать<float>(до_сотых(разложить(значение), Как::Вниз));
}

float сумма_до_сотых(float а, float б) {
    // A balance that is no number must not reach the file.
    if (!std::isfinite(а) || !std::isfinite(б)) throw Сбой(сбой::Переполнение);
    return прочитать<float>(до_сотых(сложить(разложить(а), разложить(б)), Как::Вниз));
}

double частное_до_сотых(float делимое, double делитель) {
    if (!(делимое > 0) || !std::isfinite(делимое) || !std::isfinite(делитель)) return 0;
    const double копеек = std::round(делитель * 100);
    if (!(копеек >= 1)) return 0;
    // The dividend is м × 10^степень, м its (at most 7) digits as a whole number.
    const Десятичное д = разложить(делимое);
    unsigned long long м = 0;
    for (const char ц : д.цифры) м = м * 10 + static_cast<unsigned>(ц - '0');
    const int степень = д.порядок + 1 - static_cast<int>(д.цифры.size());
    // Hundredths of the quotient: м × 10^степень × 100 / (копеек / 100).
    const int сдвиг = степень + 4;
    __extension__ typedef unsigned __int128 Целое;  // GCC's and Clang's, past 64 bits
    const auto десять_в = [](int n) {
        Целое с = 1;
        for (int i = 0; i < n; ++i) с *= 10;
        return с;
    };
    if (копеек <= 1e15 && сдвиг >= -20 && сдвиг <= 30) {
        Целое делимое_ = м, делитель_ = static_cast<unsigned long long>(копеек);
        if (сдвиг >= 0) {
            делимое_ *= десять_в(сдвиг);
        } else {
            делитель_ *= десять_в(-сдвиг);
        }
        return static_cast<double>(делимое_ / делитель_) / 100;
    }
    // Beyond whole numbers of 128 bits, hundredths are far below the digits shown.
    return std::floor(десятичное(делимое) * 100 / (копеек / 100)) / 100;
}

}  // namespace числа
