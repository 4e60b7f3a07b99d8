// The look of a panel slot: the styling rules of menu, kind and goods slots (switch
// lcFont_Default_mark) and of option item slots (switch mark6 55), font strings, and
// the price, add-on and quantity captions.
#pragma once

#include <QString>
#include <optional>

#include "platform/db/Record.h"
#include "platform/text/Decimal.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

struct SlotStyle {
    int foreColor = 0;  // red + 256 green + 65536 blue
    int backColor = 0;
    QString fontName;
    int fontSize = 0;
};

// A font string "name,size,": no comma changes nothing; a name sets the font name and,
// when the size is a number above 0, the size (otherwise the size stays).
void applyFontString(const QString& fontString, SlotStyle& style);

enum class SlotKind { Menu, Kind, Goods };

// What clearing a slot leaves: black caption in the default font on the page's colour.
SlotStyle clearedStyle(const PosEnvironment& env, SlotKind kind);
// The menu, kind and goods rule. `kindRow` is the current kind's row for goods slots
// (empty when there is none).
SlotStyle slotStyle(const PosEnvironment& env, SlotKind kind, const db::Record& row,
                    const db::Record& kindRow = {});
// The rule for seasoning and set-meal item slots.
SlotStyle optionItemStyle(const PosEnvironment& env, const db::Record& row);
// What clearing an option item slot leaves.
SlotStyle clearedOptionItemStyle(const PosEnvironment& env);

// "NT$120", the symbol of mark0 92-94 under mark0 95 "!"; empty for 0.
QString priceCaption(const PosEnvironment& env, const text::Decimal& price);
// "+12"; empty for 0.
QString addOnCaption(const PosEnvironment& env, const text::Decimal& price);
// "X3"; empty for 0.
QString quantityNote(const PosEnvironment& env, const text::Decimal& quantity);

// A number of a record (0 for a missing or null field).
text::Decimal numberOf(const db::Record& row, const std::string& field);
QString textOf(const db::Record& row, const std::string& field);

}  // namespace orlex::pos
