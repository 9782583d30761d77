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

using Надпись = формы::Элемент_окна<QLabel>;

inline const Надпись Label9{имя, QStringLiteral("Label9")};
inline const формы::Элемент_окна<QPushButton> ОтменаСеанса{имя, QStringLiteral("ОтменаСеанса")};
inline const формы::Элемент_окна<QPushButton> Сохранить{имя, QStringLiteral("Сохранить")};
inline const формы::Элемент_окна<QPushButton> Диаграмма{имя, QStringLiteral("Диаграмма")};
inline const формы::Элемент_окна<QPushButton> Возврат{имя, QStringLiteral("Возврат")};
inline const формы::Элемент_окна<формы::Просмотр_строк> ВыводОтчета{имя,
                                                                    QStringLiteral("ВыводОтчета")};

// The column captions, left to right.
inline const Надпись Label1{имя, QStringLiteral("Label1")};
inline const Надпись Label8{имя, QStringLiteral("Label8")};
inline const Надпись Label7{имя, QStringLiteral("Label7")};
inline const Надпись Label6{имя, QStringLiteral("Label6")};
inline const Надпись Label5{имя, QStringLiteral("Label5")};
inline const Надпись Label4{имя, QStringLiteral("Label4")};
inline const Надпись Label3{имя, QStringLiteral("Label3")};
inline const Надпись Label2{имя, QStringLiteral("Label2")};

}  // namespace окна::Отчет11
