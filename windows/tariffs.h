#pragma once
// The tariff editor Тарифы: the strip with its two buttons, the mode check box,
// the seven day pages and, on them, the 210 entry boxes named ПонНач1 … ВосТар10.

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "forms/control.h"

namespace окна::Тарифы {

inline const QString имя = QStringLiteral("Тарифы");
QWidget* создать();

inline const формы::Элемент_окна<QLabel> Label33{имя, QStringLiteral("Label33")};
inline const формы::Элемент_окна<QPushButton> Продолжение{имя, QStringLiteral("Продолжение")};
inline const формы::Элемент_окна<QPushButton> СохранТарифов{имя, QStringLiteral("СохранТарифов")};
inline const формы::Элемент_окна<QCheckBox> ТипТарифа{имя, QStringLiteral("ТипТарифа")};
inline const формы::Элемент_окна<QTabWidget> MultiPage1{имя, QStringLiteral("MultiPage1")};

// The text boxes of the editor by name, gathered in one walk over the window
// when it is built: asking the window for each of its 210 boxes in turn would
// walk it 210 times.
class Поля_тарифов {
  public:
    Поля_тарифов() = default;
    explicit Поля_тарифов(const QWidget* окно);
    // The box named `имя` (an entry box such as ВтТар10, or a row-number box);
    // failure 51 naming it when the editor has none of that name.
    QLineEdit* operator[](const QString& имя) const;

  private:
    QHash<QString, QLineEdit*> по_имени_;
};

// The boxes of the open editor; failure 51 when it is not open.
const Поля_тарифов& поля();

// Turns to the page that holds box `имя` and puts the cursor in it, its text
// selected, so that what is typed replaces it.
void показать_поле(const QString& имя);

}  // namespace окна::Тарифы
