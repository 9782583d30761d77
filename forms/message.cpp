#include "forms/message.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "forms/accessible.h"

namespace формы {

namespace {
std::function<void(const QString&)>& ответчик() {
    static std::function<void(const QString&)> о;
    return о;
}

std::function<QString(const QString&, const QString&)>& выбор_файла() {
    static std::function<QString(const QString&, const QString&)> в;
    return в;
}

std::function<void()>& после() {
    static std::function<void()> п;
    return п;
}

int& открытых_сообщений() {
    static int н = 0;
    return н;
}
}  // namespace

bool сообщение_на_экране() {
    return открытых_сообщений() > 0;
}

void сообщить(const QString& текст) {
    // While the box is up the program lives on, even with no window behind it: a
    // failure that ends the program is read before the program ends. A test's
    // answerer stands for the box and keeps the program alive the same way.
    {
        struct На_экране {
            На_экране() { ++открытых_сообщений(); }
            ~На_экране() { --открытых_сообщений(); }
        } на_экране;
        if (ответчик()) {
            ответчик()(текст);
        } else {
            QMessageBox окно(QMessageBox::NoIcon, QStringLiteral("Vremiks"), текст,
                             QMessageBox::Ok);
            окно.setObjectName(QStringLiteral("Сообщение"));
            // The program's caption, whatever Qt's translations call the button.
            if (QAbstractButton* ok = окно.button(QMessageBox::Ok))
                ok->setText(QStringLiteral("OK"));
            окно.exec();
        }
    }
    if (!сообщение_на_экране() && после()) после()();
}

void после_сообщений(std::function<void()> что_делать) {
    после() = std::move(что_делать);
}

namespace {

// What a screen reader is told the dialog is over: the folder it shows.
void сказать_папку(QFileDialog* диалог, const QString& папка) {
    диалог->setAccessibleDescription(
        QStringLiteral("Папка %1").arg(QDir::toNativeSeparators(QDir::cleanPath(папка))));
}

}  // namespace

QFileDialog* диалог_записи(QWidget* над, const QString& заголовок, const QString& предложено,
                           const QString& фильтр) {
    auto* диалог = new QFileDialog(над, заголовок, QString(), фильтр);
    диалог->setObjectName(QStringLiteral("Сохранение"));
    диалог->setAcceptMode(QFileDialog::AcceptSave);
    диалог->setFileMode(QFileDialog::AnyFile);
    // Before the question about a file that exists, so that it asks about the
    // file that is written.
    диалог->setDefaultSuffix(QStringLiteral("csv"));
    const QFileInfo файл(предложено);
    диалог->setDirectory(файл.absolutePath());
    диалог->selectFile(файл.fileName());
    сказать_папку(диалог, файл.absolutePath());
    QObject::connect(диалог, &QFileDialog::directoryEntered, диалог,
                     [диалог](const QString& папка) { сказать_папку(диалог, папка); });
    // Qt selects a box's text as Tab comes in and deselects it as Tab leaves:
    // the box's own doing, not news for a screen reader.
    for (QLineEdit* поле : диалог->findChildren<QLineEdit*>()) доступность::молча_при_фокусе(поле);
    return диалог;
}

QString с_расширением(const QString& путь, const QString& расширение) {
    if (путь.isEmpty()) return путь;
    const QString имя = QFileInfo(путь).fileName();
    if (имя.endsWith(QLatin1Char('.'))) return путь + расширение;
    if (!QFileInfo(имя).suffix().isEmpty()) return путь;
    return путь + QLatin1Char('.') + расширение;
}

QString выбрать_файл_для_записи(QWidget* над, const QString& заголовок, const QString& предложено,
                                const QString& фильтр) {
    const QString расширение = QStringLiteral("csv");
    if (выбор_файла()) return с_расширением(выбор_файла()(заголовок, предложено), расширение);
    const std::unique_ptr<QFileDialog> диалог(диалог_записи(над, заголовок, предложено, фильтр));
    if (диалог->exec() != QDialog::Accepted) return QString();
    const QStringList выбраны = диалог->selectedFiles();
    return выбраны.isEmpty() ? QString() : с_расширением(выбраны.front(), расширение);
}

void перевести_диалоги_qt(const QLocale& локаль) {
    static std::unique_ptr<QTranslator> перевод;
    if (перевод) {
        QCoreApplication::removeTranslator(перевод.get());
        перевод.reset();
    }
    auto новый = std::make_unique<QTranslator>();
    if (!новый->load(локаль, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return;
    }
    QCoreApplication::installTranslator(новый.get());
    перевод = std::move(новый);
}

void установить_выбор_файла(std::function<QString(const QString&, const QString&)> выбор) {
    выбор_файла() = std::move(выбор);
}

void установить_ответчик(std::function<void(const QString&)> о) {
    ответчик() = std::move(о);
}

}  // namespace формы
