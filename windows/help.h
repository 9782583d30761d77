#pragma once
// The help window Справка: its controls and the help text it opens on.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

// Lines separated by CR LF, the last one ended by CR LF as well.
const QString& текст_справки();

namespace справка {
inline const формы::Элемент_окна<QPlainTextEdit> TextBox1{Справка, QStringLiteral("TextBox1")};
inline const формы::Элемент_окна<QPushButton> Выход_справка{Справка,
                                                            QStringLiteral("Выход_справка")};
}  // namespace справка

}  // namespace окна
