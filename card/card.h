#pragma once
// What the card value entry and the clearing of the log make of the Money.dat
// record. The balance and the counter are changed one at a time: a new card value
// replaces the balance and leaves the session log as it is; clearing restarts the
// log and leaves the money on the card as it is.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "store/records.h"

namespace карта {

// Money.dat after a new card value: the value becomes the balance (it replaces the
// balance, it is not added to it), and the counter stays the one Money.dat holds
// now (`сейчас`, read by the save itself), so the report keeps every session,
// those recorded while the window was open included. A value that is no finite
// number fails with 6: it is never stored.
Тип_деньги с_новой_стоимостью(float стоимость, const Тип_деньги& сейчас);

// What the user is told after a card value was stored where Money.dat had
// changed since the window showed `показано` (another program wrote or
// replaced it): the balance and counter it held by then, and that the value
// entered went over that balance with the sessions kept.
QString стоимость_поверх_изменений(const Тип_деньги& показано, const Тип_деньги& сейчас,
                                   float стоимость);

// Money.dat after clearing: the stored balance, and no session in the log, so the
// next session is numbered 1 and overwrites the oldest record. A stored balance
// that is no finite number fails with 6: it is not written back.
Тип_деньги очищенная(const Тип_деньги& прежняя);

// Taking the last session of the log back: the counter one lower, so the record
// stays in Result.dat past the counter, unseen, and the next session overwrites
// it; and the session's money back onto the balance that is stored now.
struct Отмена_сеанса {
    Тип_деньги деньги;
    // The record names one of the seven days and its money is a number: one the
    // session recording wrote. An empty slot (a counter beyond the log) or a
    // damaged one gives no money back; only its line goes.
    bool запись_цела = true;
    // The stored balance is not what the session left: a card value was entered
    // after it, and the money goes onto that value.
    bool стоимость_после = false;
};

// What taking back session `деньги.Число_сеансов` (1 or more), whose record is
// `последний`, makes of Money.dat. The sum is the decimal one of the two values as
// stored, cut down to hundredths as every balance is; fails with 6 when it leaves
// the single range, and when the stored balance is no finite number (whatever
// the record holds).
Отмена_сеанса без_последнего_сеанса(const Тип_деньги& деньги, const Тип_сеанс& последний);

// The question asked before session `номер` is taken back: which session it is
// (day, start and end, hours, money), what the balance `остаток` becomes, and
// whether the money goes onto a card value entered after the session.
QString вопрос_об_отмене(int номер, const Тип_сеанс& последний, float остаток,
                         const Отмена_сеанса& отмена);

// What the user is told where the files `файлы` ("Money.dat", "Result.dat")
// no longer hold what the report window listed: the report was read again, and
// nothing was taken back.
QString отчет_прочитан_заново(const QStringList& файлы, int сеансов);

}  // namespace карта
