/*
 * Forwards the making and filling of the charts window to the entry the loaded library returns.
 * Both calls go through загрузить first, which returns at once while the wanted file is the one in
 * use.
 */
#include "app/charts_library.h"

#include <QString>

#include "app/libraries.h"
#include "common/failure.h"
#include "windows/charts_entry.h"

namespace библиотека_диаграмм {

namespace {

const окна::Диаграммы::Вход* вход = nullptr;
QString загружен_из;
QString указанный;

const окна::Диаграммы::Вход& загруженный() {
    загрузить();
    return *вход;
}

}  // namespace

void загрузить() {
    const QString файл =
        указанный.isEmpty() ? библиотеки::путь(QStringLiteral("vremiks-charts.so")) : указанный;
    if (вход && файл == загружен_из) return;
    // Cleared before the attempt, so after a throw the early return above cannot pass and the next
    // call retries.
    вход = nullptr;
    const auto функция = reinterpret_cast<окна::Диаграммы::Функция_входа>(
        библиотеки::загрузить(файл, окна::Диаграммы::имя_входа));
    const окна::Диаграммы::Вход* в = функция();
    // The size check refuses a library built with a Содержание of another size even when the
    // version numbers match.
    if (!в || в->версия != окна::Диаграммы::версия_входа ||
        в->размер_содержания != sizeof(окна::Диаграммы::Содержание)) {
        throw Сбой(сбой::Ошибка_загрузки_библиотеки,
                   сбой::описание(сбой::Ошибка_загрузки_библиотеки) + QStringLiteral(" ") + файл);
    }
    // Kept loaded for the rest of the run: its windows and their code live in it.
    вход = в;
    загружен_из = файл;
}

QWidget* создать_окно() {
    return загруженный().создать();
}

void заполнить(QWidget* окно, const окна::Диаграммы::Содержание& с) {
    загруженный().заполнить(окно, с);
}

void указать_файл(const QString& путь) {
    указанный = путь;
}

}  // namespace библиотека_диаграмм
