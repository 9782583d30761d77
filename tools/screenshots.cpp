// Renders every window of the program to PNG, walking through it as a user does:
// a tariff table, a card value and a few sessions are entered through the real
// windows, and each window is captured as it is shown. Every window of the list
// the walk has not taken on its way is then reached as its row says, from the
// menu, and taken as it opens. The data files are kept in one fixed folder,
// emptied first, so that a window showing its folder shows the same one on every
// run and every machine.
//
//   vremiks_screenshots OUTPUT_DIR [SUFFIX] [desktop]
//
// Run it with QT_QPA_PLATFORM=offscreen (or under Xvfb) and, for the high-DPI
// set, QT_SCALE_FACTOR=2. With "desktop", on an X server with a window manager,
// it takes only the charts, over the report where they open, from the screen
// itself: frame and placement as a desktop shows them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/start.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "tariffs/table.h"
#include "windows/card.h"
#include "windows/charts.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/title.h"
#include "windows/undo_question.h"
#include "windows/windows.h"

namespace {

QString папка_снимков;
// Where the walk keeps its data files.
constexpr const char* папка_данных = "/tmp/vremiks-screenshots";
QString суффикс;
bool с_рабочего_стола = false;
// The windows of the list whose picture the walk has taken.
QSet<QString> снятые;

void события() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

[[noreturn]] void прервать(const QString& что) {
    std::fprintf(stderr, "%s\n", qPrintable(что));
    std::exit(1);
}

// The window open now; the walk stops, naming it, when it is not.
QWidget* окно(const QString& имя) {
    QWidget* w = формы::найти(имя);
    if (!w) прервать(QStringLiteral("нет окна %1").arg(имя));
    return w;
}

// The control of its open window; the walk stops, naming both, when either is missing.
template <typename T>
T* элемент(const формы::Элемент_окна<T>& э) {
    T* w = формы::найти_элемент<T>(окно(э.окно()), э.имя());
    if (!w) прервать(QStringLiteral("нет элемента %1 в окне %2").arg(э.имя(), э.окно()));
    return w;
}

void нажать(const формы::Элемент_окна<QPushButton>& кнопка) {
    элемент(кнопка)->click();
    события();
}

void ввести(const формы::Элемент_окна<QLineEdit>& поле, const QString& текст) {
    элемент(поле)->setText(текст);
}

void ввести(const формы::Элемент_окна<QComboBox>& поле, const QString& текст) {
    элемент(поле)->setEditText(текст);
}

// A box of the tariff editor, named as the editor names it.
void ввести_тариф(int день, тарифы::Столбец столбец, int ряд, const QString& текст) {
    окно(окна::Тарифы::имя);
    окна::Тарифы::поля()[тарифы::имя_поля(день, столбец, ряд)]->setText(текст);
}

// Waits for the window manager to frame, place and paint what was shown.
void подождать(int мс) {
    QEventLoop цикл;
    QTimer::singleShot(мс, &цикл, &QEventLoop::quit);
    цикл.exec();
}

// A picture is written only when it differs from the one the folder holds, so
// that the pictures change only where a window does.
void записать(const QPixmap& снимок, const QString& имя_файла) {
    const QString путь = QDir(папка_снимков).filePath(имя_файла + суффикс + ".png");
    const auto точки = [](const QImage& к) { return к.convertToFormat(QImage::Format_ARGB32); };
    if (точки(QImage(путь)) == точки(снимок.toImage())) return;
    if (!снимок.save(путь)) прервать(QStringLiteral("не записан %1").arg(путь));
    std::printf("%s\n", qPrintable(путь));
}

// The file the list of windows names for the window's picture.
QString файл_снимка(const QString& имя) {
    for (const окна::Окно_программы& о : окна::все()) {
        if (о.имя == имя && о.снимок) return QString::fromUtf8(о.снимок);
    }
    прервать(QStringLiteral("окна %1 нет в списке окон").arg(имя));
}

void снять(const QString& имя) {
    if (с_рабочего_стола) return;
    события();
    записать(окно(имя)->grab(), файл_снимка(имя));
    снятые.insert(имя);
}

// The window with its frame and whatever stands around it, from the screen.
void снять_с_экрана(const QString& имя, const QString& имя_файла) {
    события();
    подождать(1500);
    const QRect рамка = окно(имя)->frameGeometry().adjusted(-40, -40, 40, 40);
    записать(QGuiApplication::primaryScreen()->grabWindow(0, рамка.x(), рамка.y(), рамка.width(),
                                                          рамка.height()),
             имя_файла);
}

// The result window with its interval list dropped down: the list opens as a
// window of its own, so it is painted over the window's picture where it stands.
void снять_с_раскрытым_списком(const формы::Элемент_окна<QComboBox>& список,
                               const QString& имя_файла) {
    if (с_рабочего_стола) return;
    QWidget* w = окно(список.окно());
    QComboBox* с = элемент(список);
    с->showPopup();
    события();
    QWidget* раскрытый = с->view()->window();
    const QPoint где = раскрытый->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0));
    const QPixmap окно_снимок = w->grab();
    const QPixmap список_снимок = раскрытый->grab();
    QRect всё = QRect(QPoint(0, 0), окно_снимок.deviceIndependentSize().toSize())
                    .united(QRect(где, список_снимок.deviceIndependentSize().toSize()));
    QPixmap снимок(всё.size() * окно_снимок.devicePixelRatio());
    снимок.setDevicePixelRatio(окно_снимок.devicePixelRatio());
    снимок.fill(Qt::transparent);
    {
        QPainter p(&снимок);
        p.drawPixmap(-всё.topLeft(), окно_снимок);
        p.drawPixmap(где - всё.topLeft(), список_снимок);
    }
    с->hidePopup();
    события();
    записать(снимок, имя_файла);
}

// A question with the window it opens over, as the user sees the two.
void снять_над(const QString& вопрос, const QString& под) {
    if (с_рабочего_стола) return;
    события();
    QWidget* верх = окно(вопрос);
    QWidget* низ = окно(под);
    const QPixmap низ_снимок = низ->grab();
    const QPixmap верх_снимок = верх->grab();
    // In the middle of the window beneath, where the program opens it.
    const QSize размер = верх_снимок.deviceIndependentSize().toSize();
    const QSize размер_низа = низ_снимок.deviceIndependentSize().toSize();
    const QPoint где((размер_низа.width() - размер.width()) / 2,
                     (размер_низа.height() - размер.height()) / 2);
    QPixmap снимок = низ_снимок;
    {
        QPainter p(&снимок);
        // A thin frame stands for the window manager's, which the offscreen screen lacks.
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(QRect(где - QPoint(1, 1), размер + QSize(1, 1)));
        p.drawPixmap(где, верх_снимок);
    }
    записать(снимок, файл_снимка(вопрос));
    снятые.insert(вопрос);
}

// Every window of the list not taken yet, reached from the menu by its row and
// taken alone as it opens; the menu is shown again after each.
void снять_остальные() {
    for (const окна::Окно_программы& о : окна::все()) {
        if (снятые.contains(о.имя)) continue;
        // The road from the start, taken on from the menu, which is open.
        const auto путь = окна::дорога(о.имя);
        const auto из_меню = std::find_if(путь.begin(), путь.end(), [](const окна::Кнопка* к) {
            return к->окно() == окна::Меню::имя;
        });
        if (из_меню == путь.end())
            прервать(QStringLiteral("к окну %1 нет дороги из меню").arg(о.имя));
        for (auto к = из_меню; к != путь.end(); ++к) нажать(**к);
        снять(о.имя);
        for (const QString& открытое : формы::открытые()) {
            if (открытое != окна::Меню::имя) формы::выгрузить(открытое);
        }
        формы::показать(окна::Меню::имя);
        события();
    }
}

namespace Ввод_данных = окна::Ввод_данных;
namespace Ввод_кредита = окна::Ввод_кредита;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;
using тарифы::Столбец;

void сеанс(const QString& день, const char* чн, const char* мн, const char* чк, const char* мк) {
    нажать(Меню::Старт);
    ввести(Ввод_данных::День_недели, день);
    ввести(Ввод_данных::час_нач, чн);
    ввести(Ввод_данных::мин_нач, мн);
    ввести(Ввод_данных::час_кон, чк);
    ввести(Ввод_данных::мин_кон, мк);
    нажать(Ввод_данных::OK);
}

void пройти() {
    приложение::запустить();
    снять(окна::Титул::имя);
    нажать(окна::Титул::Меню);
    снять(Меню::имя);

    // A week of tariffs: the same three intervals on every weekday.
    нажать(Меню::Тарифы1);
    const char* строки[][3] = {{"0", "8", "10"}, {"8", "18", "20"}, {"18", "24", "15"}};
    for (int ряд = 1; ряд <= 3; ++ряд) {
        const auto& строка = строки[ряд - 1];
        ввести_тариф(1, Столбец::Нач, ряд, строка[0]);
        ввести_тариф(1, Столбец::Кон, ряд, строка[1]);
        ввести_тариф(1, Столбец::Тар, ряд, строка[2]);
        ввести_тариф(6, Столбец::Нач, ряд, строка[0]);
        ввести_тариф(6, Столбец::Кон, ряд, строка[1]);
        ввести_тариф(6, Столбец::Тар, ряд, "7,5");
    }
    снять(Тарифы::имя);
    элемент(Тарифы::ТипТарифа)->setChecked(true);
    нажать(Тарифы::СохранТарифов);

    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "150");
    снять(Ввод_кредита::имя);
    нажать(Ввод_кредита::да);

    нажать(Меню::Старт);
    снять(Ввод_данных::имя);
    нажать(Ввод_данных::OK);
    снять(Итог::имя);
    нажать(Итог::Выход);
    сеанс("Среда", "7", "30", "18", "20");
    снять_с_раскрытым_списком(Итог::ИнтВремя1, "06-result-intervals");
    нажать(Итог::Выход);
    сеанс("Суббота", "9", "05", "12", "35");
    нажать(Итог::Выход);

    нажать(Меню::Отчет3);
    снять(окна::Отчет11::имя);
    нажать(окна::Отчет11::ОтменаСеанса);
    снять_над(окна::Вопрос_отмена::имя, окна::Отчет11::имя);
    нажать(окна::Вопрос_отмена::Нет);
    нажать(окна::Отчет11::Возврат);

    // The charts after a few weeks: Sunday's tariff with an evening from half
    // past nine, a new card, sessions on most days.
    нажать(Меню::Тарифы1);
    const char* воскресенье[][3] = {{"0", "9", "6"}, {"9", "21,5", "12"}, {"21,5", "24", "6"}};
    for (int ряд = 1; ряд <= 3; ++ряд) {
        const auto& строка = воскресенье[ряд - 1];
        ввести_тариф(7, Столбец::Нач, ряд, строка[0]);
        ввести_тариф(7, Столбец::Кон, ряд, строка[1]);
        ввести_тариф(7, Столбец::Тар, ряд, строка[2]);
    }
    нажать(Тарифы::СохранТарифов);
    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "400");
    нажать(Ввод_кредита::да);
    const struct {
        const char* день;
        const char* чн;
        const char* мн;
        const char* чк;
        const char* мк;
    } сеансы[] = {
        {"Понедельник", "19", "10", "20", "40"}, {"Вторник", "7", "0", "7", "50"},
        {"Среда", "18", "30", "21", "0"},        {"Пятница", "20", "0", "23", "15"},
        {"Суббота", "10", "0", "13", "30"},      {"Воскресенье", "21", "45", "23", "30"},
        {"Понедельник", "8", "15", "9", "0"},    {"Четверг", "19", "0", "20", "20"},
        {"Суббота", "15", "0", "18", "0"},       {"Воскресенье", "6", "30", "8", "45"},
        {"Вторник", "18", "0", "19", "30"},      {"Пятница", "21", "0", "23", "40"},
    };
    for (const auto& с : сеансы) {
        сеанс(QString::fromUtf8(с.день), с.чн, с.мн, с.чк, с.мк);
        нажать(Итог::Выход);
    }
    нажать(Меню::Отчет3);
    // The window manager places the report first, as it does before a person clicks.
    if (с_рабочего_стола) подождать(1500);
    нажать(окна::Отчет11::Диаграмма);
    if (с_рабочего_стола) {
        снять_с_экрана(окна::Диаграммы::имя, "11-charts-desktop");
    } else {
        снять(окна::Диаграммы::имя);
    }
    нажать(окна::Диаграммы::Закрыть);
    нажать(окна::Отчет11::Возврат);

    if (!с_рабочего_стола) снять_остальные();
    формы::закончить_программу(0);
    // A window the list has and the walk never reached would leave its picture stale.
    if (с_рабочего_стола) return;
    for (const окна::Окно_программы& о : окна::все()) {
        if (!снятые.contains(о.имя)) прервать(QStringLiteral("окно %1 не снято").arg(о.имя));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "vremiks_screenshots OUTPUT_DIR [SUFFIX] [desktop]\n");
        return 2;
    }
    QApplication приложение(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    папка_снимков = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    суффикс = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    с_рабочего_стола = argc > 3 && QByteArray(argv[3]) == "desktop";
    QDir().mkpath(папка_снимков);
    QDir данные(QString::fromUtf8(папка_данных));
    данные.mkpath(QStringLiteral("."));
    for (const char* файл : {"Money.dat", "Result.dat", "Tariff.dat"})
        данные.remove(QString::fromUtf8(файл));
    if (!QDir::setCurrent(данные.path()))
        прервать(QStringLiteral("нет папки %1").arg(данные.path()));
    формы::установить_ответчик(
        [](const QString& т) { std::fprintf(stderr, "сообщение: %s\n", qPrintable(т)); });
    QTimer::singleShot(0, [] { пройти(); });
    return QApplication::exec();
}
