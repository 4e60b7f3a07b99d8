// Reading and setting a document counter field by hand, as the settings form's
// "目前編號" boxes do: the write goes through the counter table's number allocator, so it
// takes the table's lock like every allocation and cannot fall between one's read and write.
#pragma once

#include <QString>

#include "core/common/Outcome.h"
#include "platform/db/DataSession.h"

namespace orlex::maintenance {

// The field of the counter row; empty when the table has no row yet.
QString readCounter(db::DataSession& session, const QString& table, const QString& field);
// Stores `value` as typed.
core::Outcome writeCounterField(db::DataSession& session, const QString& table, const QString& field, const QString& value);

}  // namespace orlex::maintenance
