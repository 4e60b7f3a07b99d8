// One search per call over the searched table's current order.
#include "core/common/NameLookups.h"

#include "platform/db/Cursor.h"

namespace orlex::core {
namespace {

// Compares as the session does: texts ignore trailing blanks, numbers by value; a text
// key against a memo or character field compares their texts.
bool keyEquals(const db::Value& stored, const db::Value& wanted) {
    if (stored == wanted) return true;
    const bool storedText = stored.kind() == db::ValueKind::Character || stored.kind() == db::ValueKind::Memo;
    const bool wantedText = wanted.kind() == db::ValueKind::Character || wanted.kind() == db::ValueKind::Memo;
    return storedText && wantedText && db::Value::character(stored.text()) == db::Value::character(wanted.text());
}

}  // namespace

db::Value NameLookups::find(const std::string& alias, const std::vector<Key>& keys, const std::string& returnField,
                            bool typedMiss) {
    const std::string previous = session_.selectedAlias();
    db::Cursor* cursor = session_.cursor(alias);
    db::Value result = db::Value::character({});
    if (cursor) {
        if (typedMiss) {
            if (const db::FieldDef* f = cursor->field(returnField)) result = db::Value::emptyOf(*f);
        }
        session_.select(alias);
        bool allFields = true;
        for (const Key& k : keys) allFields = allFields && cursor->fieldIndex(k.field) >= 0;
        bool hit = false;
        if (allFields) {
            hit = cursor->locate([&keys](const db::Cursor& c) {
                for (const Key& k : keys) {
                    if (!keyEquals(c.value(k.field), k.value)) return false;
                }
                return true;
            });
        } else {
            std::string condition;
            db::Params params;
            for (size_t i = 0; i < keys.size(); ++i) {
                const std::string name = "k" + std::to_string(i + 1);
                if (!condition.empty()) condition += " AND ";
                condition += "(" + keys[i].field + ") = :" + name;
                params.set(name, keys[i].value);
            }
            hit = cursor->locate(condition, params);
        }
        if (hit && cursor->fieldIndex(returnField) >= 0) result = cursor->value(returnField);
    }
    if (!previous.empty()) session_.select(previous);
    return result;
}

db::Value NameLookups::getname(const db::Value& value, const std::string& alias, const std::string& keyField,
                               const std::string& returnField) {
    return find(alias, {{value, keyField}}, returnField, false);
}

db::Value NameLookups::getname2(const db::Value& value1, const db::Value& value2, const std::string& alias,
                                const std::string& keyField1, const std::string& keyField2,
                                const std::string& returnField) {
    return find(alias, {{value1, keyField1}, {value2, keyField2}}, returnField, false);
}

db::Value NameLookups::getname2t(const db::Value& value, const std::string& alias1, const std::string& keyField1,
                                 const std::string& returnField1, const std::string& alias2,
                                 const std::string& keyField2, const std::string& returnField2) {
    const db::Value first = find(alias1, {{value, keyField1}}, returnField1, false);
    const std::string previous = session_.selectedAlias();
    db::Cursor* second = session_.cursor(alias2);
    db::Value result = first;
    if (second && second->fieldIndex(keyField2) >= 0) {
        session_.select(alias2);
        if (second->locate([&](const db::Cursor& c) { return keyEquals(c.value(keyField2), first); }) &&
            second->fieldIndex(returnField2) >= 0) {
            result = second->value(returnField2);
        }
    }
    if (!previous.empty()) session_.select(previous);
    return result;
}

db::Value NameLookups::getfldname(const db::Value& value, const std::string& alias, const std::string& keyField,
                                  const std::string& returnField) {
    return find(alias, {{value, keyField}}, returnField, true);
}

db::Value NameLookups::get2fldname(const db::Value& value1, const db::Value& value2, const std::string& alias,
                                   const std::string& keyField1, const std::string& keyField2,
                                   const std::string& returnField) {
    return find(alias, {{value1, keyField1}, {value2, keyField2}}, returnField, true);
}

db::Value NameLookups::get3fldname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                                   const std::string& alias, const std::string& keyField1,
                                   const std::string& keyField2, const std::string& keyField3,
                                   const std::string& returnField) {
    return find(alias, {{value1, keyField1}, {value2, keyField2}, {value3, keyField3}}, returnField, true);
}

}  // namespace orlex::core
