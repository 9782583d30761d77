// Renders every window of the program to PNG, walking through it as a user does:
// a tariff table, a card value and a few sessions are entered through the real
// windows in a scratch folder, and each window is captured as it is shown.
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
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/start.h"
#include "forms/forms.h"
#include "forms/message.h"

namespace {

QString папка_снимков;
QString суффикс;
bool с_рабочего_стола = false;

void события() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QWidget* окно(const QString& имя) {
    QWidget* w = формы::найти(имя);
    if (!w) {
        std::fprintf(stderr, "нет окна %s\n", qPrintable(имя));
        std::exit(1);
    }
    return w;
}

void нажать(const QString& о, const QString& кнопка) {
    auto* к = окно(о)->findChild<QAbstractButton*>(кнопка);
    if (!к) {
        std::fprintf(stderr, "нет кнопки %s в %s\n", qPrintable(кнопка), qPrintable(о));
        std::exit(1);
    }
    к->click();
    события();
}

void ввести(const QString& о, const QString& поле, const QString& текст) {
    QWidget* w = окно(о);
    if (auto* с = w->findChild<QLineEdit*>(поле)) {
        с->setText(текст);
    } else if (auto* к = w->findChild<QComboBox*>(поле)) {
        к->setEditText(текст);
    } else {
        std::fprintf(stderr, "нет поля %s в %s\n", qPrintable(поле), qPrintable(о));
        std::exit(1);
    }
}

// Waits for the window manager to frame, place and paint what was shown.
void подождать(int мс) {
    QEventLoop цикл;
    QTimer::singleShot(мс, &цикл, &QEventLoop::quit);
    цикл.exec();
}

void записать(const QPixmap& снимок, const QString& имя_файла) {
    const QString путь = QDir(папка_снимков).filePath(имя_файла + суффикс + ".png");
    if (!снимок.save(путь)) {
        std::fprintf(stderr, "не записан %s\n", qPrintable(путь));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(путь));
}

void снять(const QString& о, const QString& имя_файла) {
    if (с_рабочего_стола) return;
    события();
    записать(окно(о)->grab(), имя_файла);
}

// The window with its frame and whatever stands around it, from the screen.
void снять_с_экрана(const QString& о, const QString& имя_файла) {
    события();
    подождать(1500);
    const QRect рамка = окно(о)->frameGeometry().adjusted(-40, -40, 40, 40);
    записать(QGuiApplication::primaryScreen()->grabWindow(0, рамка.x(), рамка.y(), рамка.width(),
                                                          рамка.height()),
             имя_файла);
}

// The result window with its interval list dropped down: the list opens as a
// window of its own, so it is painted over the window's picture where it stands.
void снять_с_раскрытым_списком(const QString& о, const QString& список, const QString& имя_файла) {
    if (с_рабочего_стола) return;
    QWidget* w = окно(о);
    auto* с = w->findChild<QComboBox*>(список);
    if (!с) {
        std::fprintf(stderr, "нет списка %s в %s\n", qPrintable(список), qPrintable(о));
        std::exit(1);
    }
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
void снять_над(const QString& вопрос, const QString& под, const QString& имя_файла) {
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
    записать(снимок, имя_файла);
}

void сеанс(const QString& день, const char* чн, const char* мн, const char* чк, const char* мк) {
    нажать("Меню", "Старт");
    ввести("Ввод_данных", "День_недели", день);
    ввести("Ввод_данных", "час_нач", чн);
    ввести("Ввод_данных", "мин_нач", мн);
    ввести("Ввод_данных", "час_кон", чк);
    ввести("Ввод_данных", "мин_кон", мк);
    нажать("Ввод_данных", "OK");
}

void пройти() {
    приложение::запустить();
    снять("Титул", "01-title");
    нажать("Титул", "Меню");
    снять("Меню", "02-menu");

    // A week of tariffs: the same three intervals on every weekday.
    нажать("Меню", "Тарифы1");
    const char* строки[][3] = {{"0", "8", "10"}, {"8", "18", "20"}, {"18", "24", "15"}};
    for (int k = 0; k < 3; ++k) {
        ввести("Тарифы", QString("ПонНач%1").arg(k + 1), строки[k][0]);
        ввести("Тарифы", QString("ПонКон%1").arg(k + 1), строки[k][1]);
        ввести("Тарифы", QString("ПонТар%1").arg(k + 1), строки[k][2]);
        ввести("Тарифы", QString("СубНач%1").arg(k + 1), строки[k][0]);
        ввести("Тарифы", QString("СубКон%1").arg(k + 1), строки[k][1]);
        ввести("Тарифы", QString("СубТар%1").arg(k + 1), "7,5");
    }
    снять("Тарифы", "03-tariffs");
    окно("Тарифы")->findChild<QCheckBox*>("ТипТарифа")->setChecked(true);
    нажать("Тарифы", "СохранТарифов");

    нажать("Меню", "Кредит");
    ввести("Ввод_кредита", "Кредит2", "150");
    снять("Ввод_кредита", "04-card");
    нажать("Ввод_кредита", "да");

    нажать("Меню", "Старт");
    снять("Ввод_данных", "05-entry");
    нажать("Ввод_данных", "OK");
    снять("Итог", "06-result");
    нажать("Итог", "Выход");
    сеанс("Среда", "7", "30", "18", "20");
    снять_с_раскрытым_списком("Итог", "ИнтВремя1", "06-result-intervals");
    нажать("Итог", "Выход");
    сеанс("Суббота", "9", "05", "12", "35");
    нажать("Итог", "Выход");

    нажать("Меню", "Отчет3");
    снять("Отчет11", "07-report");
    нажать("Отчет11", "ОтменаСеанса");
    снять_над("Вопрос_отмена", "Отчет11", "12-undo-question");
    нажать("Вопрос_отмена", "Нет");
    нажать("Отчет11", "Возврат");

    нажать("Меню", "Удаление1");
    снять("Вопрос_удаление", "08-clear-question");
    нажать("Вопрос_удаление", "нет2");

    нажать("Меню", "Вызов_справки");
    снять("Справка", "09-help");
    нажать("Справка", "Выход_справка");

    нажать("Меню", "Старт");
    нажать("Ввод_данных", "Фигу_вам");
    снять("Права", "10-credits");
    формы::выгрузить("Права");
    формы::выгрузить("Ввод_данных");
    формы::показать("Меню");
    события();

    // The charts after a few weeks: Sunday's tariff with an evening from half
    // past nine, a new card, sessions on most days.
    нажать("Меню", "Тарифы1");
    const char* воскресенье[][3] = {{"0", "9", "6"}, {"9", "21,5", "12"}, {"21,5", "24", "6"}};
    for (int k = 0; k < 3; ++k) {
        ввести("Тарифы", QString("ВосНач%1").arg(k + 1), воскресенье[k][0]);
        ввести("Тарифы", QString("ВосКон%1").arg(k + 1), воскресенье[k][1]);
        ввести("Тарифы", QString("ВосТар%1").arg(k + 1), воскресенье[k][2]);
    }
    нажать("Тарифы", "СохранТарифов");
    нажать("Меню", "Кредит");
    ввести("Ввод_кредита", "Кредит2", "400");
    нажать("Ввод_кредита", "да");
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
        нажать("Итог", "Выход");
    }
    нажать("Меню", "Отчет3");
    // The window manager places the report first, as it does before a person clicks.
    if (с_рабочего_стола) подождать(1500);
    нажать("Отчет11", "Диаграмма");
    if (с_рабочего_стола) {
        снять_с_экрана("Диаграммы", "11-charts-desktop");
    } else {
        снять("Диаграммы", "11-charts");
    }
    нажать("Диаграммы", "Закрыть");
    нажать("Отчет11", "Возврат");

    формы::закончить_программу(0);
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
    QTemporaryDir данные;
    QDir::setCurrent(данные.path());
    формы::установить_ответчик(
        [](const QString& т) { std::fprintf(stderr, "сообщение: %s\n", qPrintable(т)); });
    QTimer::singleShot(0, [] { пройти(); });
    return QApplication::exec();
}
