#pragma once
// Qt's strings in test failures as the text they hold, not as their bytes, and
// Qt's objects (windows, controls) by their names, not by their addresses. Found
// by argument-dependent lookup wherever GoogleTest prints a value (QStringList
// too, element by element), as long as this header is included.

#include <QObject>
#include <QString>
#include <concepts>
#include <ostream>

inline void PrintTo(const QString& текст, std::ostream* куда) {
    *куда << '"' << текст.toStdString() << '"';
}

// «ПонНач1» (QLineEdit); an inner part without a name of its own is named with
// the named object it belongs to: (QLineEdit) в «День_недели» (QComboBox).
inline void напечатать_объект(const QObject* объект, std::ostream* куда) {
    if (!объект) {
        *куда << "nullptr";
        return;
    }
    const auto один = [куда](const QObject* о) {
        if (!о->objectName().isEmpty()) *куда << "«" << о->objectName().toStdString() << "» ";
        *куда << "(" << о->metaObject()->className() << ")";
    };
    один(объект);
    if (!объект->objectName().isEmpty() && !объект->objectName().startsWith("qt_")) return;
    for (const QObject* выше = объект->parent(); выше; выше = выше->parent()) {
        if (!выше->objectName().isEmpty() && !выше->objectName().startsWith("qt_")) {
            *куда << " в ";
            один(выше);
            return;
        }
    }
}

template <typename T>
requires std::derived_from<T, QObject>
void PrintTo(T* объект, std::ostream* куда) {
    напечатать_объект(объект, куда);
}
