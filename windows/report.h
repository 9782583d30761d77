#pragma once
// The report window Отчет11: the title band with its buttons (taking the last
// session back, saving the report for a spreadsheet, the charts, "Назад"), the
// column captions and the report text.

#include <QLabel>
#include <QPushButton>

#include "windows/forms.h"
#include "windows/lines_view.h"
#include "windows/windows.h"

namespace окна::отчет11 {

inline const формы::Элемент_окна<QLabel> Label9{Отчет11, QStringLiteral("Label9")};
inline const формы::Элемент_окна<QPushButton> ОтменаСеанса{Отчет11, QStringLiteral("ОтменаСеанса")};
inline const формы::Элемент_окна<QPushButton> Сохранить{Отчет11, QStringLiteral("Сохранить")};
inline const формы::Элемент_окна<QPushButton> Диаграмма{Отчет11, QStringLiteral("Диаграмма")};
inline const формы::Элемент_окна<QPushButton> Возврат{Отчет11, QStringLiteral("Возврат")};
inline const формы::Элемент_окна<Просмотр_строк> ВыводОтчета{Отчет11,
                                                             QStringLiteral("ВыводОтчета")};

}  // namespace окна::отчет11
