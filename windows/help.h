#pragma once
// The help window Справка: its controls and the help text it opens on.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "forms/control.h"

namespace окна::Справка {

inline const QString имя = QStringLiteral("Справка");
QWidget* создать();

// Lines separated by CR LF, the last one ended by CR LF as well.
const QString& текст_справки();

inline const формы::Элемент_окна<QPlainTextEdit> TextBox1{имя, QStringLiteral("TextBox1")};
inline const формы::Элемент_окна<QPushButton> Выход_справка{имя, QStringLiteral("Выход_справка")};

}  // namespace окна::Справка
