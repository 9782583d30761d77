#pragma once
// The report window Отчет11: the title band with its buttons (taking the last
// session back, saving the report for a spreadsheet, the charts, "Назад"), the
// column captions and the report text.

#include <QLabel>
#include <QPushButton>

#include "forms/control.h"
#include "forms/lines_view.h"

namespace окна::Отчет11 {

inline const QString имя = QStringLiteral("Отчет11");
QWidget* создать();

inline const формы::Элемент_окна<QLabel> Label9{имя, QStringLiteral("Label9")};
inline const формы::Элемент_окна<QPushButton> ОтменаСеанса{имя, QStringLiteral("ОтменаСеанса")};
inline const формы::Элемент_окна<QPushButton> Сохранить{имя, QStringLiteral("Сохранить")};
inline const формы::Элемент_окна<QPushButton> Диаграмма{имя, QStringLiteral("Диаграмма")};
inline const формы::Элемент_окна<QPushButton> Возврат{имя, QStringLiteral("Возврат")};
inline const формы::Элемент_окна<формы::Просмотр_строк> ВыводОтчета{имя,
                                                                    QStringLiteral("ВыводОтчета")};

}  // namespace окна::Отчет11
