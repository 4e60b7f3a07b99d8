// Option keys and memos: a key is the group number padded to 20 Big5 bytes and the
// item's serial right-aligned in 10; a memo holds comma-led keys (set meals with the
// quantity right-aligned in 5 behind each key).
#pragma once

#include <QString>

#include "platform/text/Decimal.h"

namespace orlex::pos {

QString optionKey(const QString& gtstno, long pkno);
// A serial right-aligned in 10 characters (the size memo).
QString serialText(long pkno);
// A quantity as a whole number right-aligned in 5 characters.
QString quantityField(const text::Decimal& quantity);

// The memo is not blank and holds the key.
bool memoHolds(const QString& memo, const QString& key);
// Every comma followed by the key removed.
QString withoutKey(const QString& memo, const QString& key);
// The set-meal element of the key's first occurrence (comma, key, quantity) removed.
QString withoutElement(const QString& memo, const QString& key);
// The quantity behind the key's first occurrence; 0 when blank or absent.
text::Decimal elementQuantity(const QString& memo, const QString& key);
// The quantity behind the key's first occurrence replaced.
QString withQuantity(const QString& memo, const QString& key, const text::Decimal& quantity);

}  // namespace orlex::pos
