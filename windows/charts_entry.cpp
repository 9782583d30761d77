// The charts library's entry point (see charts_entry.h).

#include "windows/charts_entry.h"

extern "C" Q_DECL_EXPORT const окна::Диаграммы::Вход* vremiks_charts_entry() {
    // Static, so the returned pointer outlives the call. The size is taken in the library's own
    // build, for the caller to compare with its own.
    static const окна::Диаграммы::Вход вход{окна::Диаграммы::версия_входа,
                                            sizeof(окна::Диаграммы::Содержание),
                                            &окна::Диаграммы::создать, &окна::Диаграммы::заполнить};
    return &вход;
}
