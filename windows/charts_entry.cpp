// The charts library's entry point (see charts_entry.h).

#include "windows/charts_entry.h"

#include "windows/windows.h"

extern "C" Q_DECL_EXPORT const окна::диаграммы::Вход* vremiks_charts_entry() {
    static const окна::диаграммы::Вход вход{окна::диаграммы::версия_входа,
                                            sizeof(окна::диаграммы::Содержание),
                                            &окна::создать_Диаграммы, &окна::диаграммы::заполнить};
    return &вход;
}
