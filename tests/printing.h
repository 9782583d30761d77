#pragma once
// Qt's strings in test failures as the text they hold, not as their bytes. Found
// by argument-dependent lookup wherever GoogleTest prints a value (QStringList
// too, element by element), as long as this header is included.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& текст, std::ostream* куда) {
    *куда << '"' << текст.toStdString() << '"';
}
