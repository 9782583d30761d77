#pragma once
// The help text of the window Справка, as the window shows it when it opens.

#include <QString>

namespace окна {

// Lines separated by CR LF, the last one ended by CR LF as well.
const QString& текст_справки();

}  // namespace окна
