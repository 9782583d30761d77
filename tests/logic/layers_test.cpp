// The folders build on each other in one direction: common/ at the bottom, then
// store/, then the logic of each subsystem, then the windows and the code module.
// No logic folder includes a file of a folder above it or beside it (but the
// tariff week, which uses the session's cost rules), and the
// report's quick digits stay the report's own. The forms layer, the toolkit the
// windows stand on, knows only common/ (and Qt), and no window touches a file:
// the code module reads and writes them.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "printing.h"

namespace {

const QString корень = QStringLiteral(VREMIKS_SOURCE_DIR);

// The project's own includes of every source file under `папка`: file → included paths.
std::map<QString, QStringList> включения(const QString& папка) {
    static const QRegularExpression включение(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                              QRegularExpression::MultilineOption);
    std::map<QString, QStringList> всё;
    QDirIterator обход(корень + "/" + папка, {"*.h", "*.cpp"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (обход.hasNext()) {
        const QString путь = обход.next();
        QFile файл(путь);
        if (!файл.open(QIODevice::ReadOnly)) continue;
        const QString текст = QString::fromUtf8(файл.readAll());
        QStringList пути;
        for (auto м = включение.globalMatch(текст); м.hasNext();) пути << м.next().captured(1);
        всё[QDir(корень).relativeFilePath(путь)] = пути;
    }
    return всё;
}

TEST(Слои, логика_не_включает_папок_выше_или_рядом) {
    const std::map<QString, QStringList> можно = {
        {"common", {"common"}},
        {"store", {"common", "store"}},
        {"session", {"common", "store", "session"}},
        // The tariff week charges its stretches by the session's own cost rules;
        // the session never reaches back into the tariffs.
        {"tariffs", {"common", "store", "session", "tariffs"}},
        {"card", {"common", "store", "card"}},
        {"report", {"common", "store", "report"}},
    };
    for (const auto& [папка, доступные] : можно) {
        const auto файлы = включения(папка);
        EXPECT_FALSE(файлы.empty()) << папка.toStdString();
        for (const auto& [файл, пути] : файлы) {
            for (const QString& путь : пути) {
                EXPECT_TRUE(доступные.contains(путь.section('/', 0, 0)))
                    << файл.toStdString() << " включает " << путь.toStdString();
            }
        }
    }
}

TEST(Слои, формы_знают_только_common_а_окна_не_знают_хранилища) {
    struct Правило {
        const char* папка;
        QStringList можно;  // empty: any folder but those below
        QStringList запрещено;
    };
    const Правило правила[] = {
        {.папка = "forms", .можно = {"common", "forms"}, .запрещено = {}},
        {.папка = "windows", .можно = {}, .запрещено = {"store"}},
        // The logic's tests run without a display, on the logic alone.
        {.папка = "tests/logic", .можно = {}, .запрещено = {"forms", "windows", "app"}},
    };
    for (const Правило& п : правила) {
        const auto файлы = включения(QString::fromUtf8(п.папка));
        EXPECT_FALSE(файлы.empty()) << п.папка;
        for (const auto& [файл, пути] : файлы) {
            for (const QString& путь : пути) {
                const QString папка = путь.section('/', 0, 0);
                EXPECT_TRUE(п.можно.isEmpty() || п.можно.contains(папка))
                    << файл.toStdString() << " включает " << путь.toStdString();
                EXPECT_FALSE(п.запрещено.contains(папка))
                    << файл.toStdString() << " включает " << путь.toStdString();
            }
        }
    }
}

TEST(Слои, быстрые_цифры_отчета_только_у_отчета_и_его_проверок) {
    for (const char* папка : {"common", "store", "session", "tariffs", "card", "forms", "windows",
                              "app", "bench", "tools"}) {
        for (const auto& [файл, пути] : включения(QString::fromUtf8(папка))) {
            EXPECT_FALSE(пути.contains("report/digits.h")) << файл.toStdString();
        }
    }
}

}  // namespace
