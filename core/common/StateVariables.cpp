// Name table of the persisted program-wide variables.
#include "core/common/StateVariables.h"

#include <variant>

namespace orlex::core {
namespace {

using Member = std::variant<QString AppState::*, text::Decimal AppState::*, text::Date AppState::*>;

// Translates between the application state and a flat list of named values. Saving lists the
// settings strings, their snapshots, the members in the binding table and then the other
// variables; restoring tries the first three groups for each stored name and puts what matches
// none of them among the other variables. Session-only names are filtered from those others on
// saving and ignored on restoring. The binding table serves both directions, so one entry makes a
// member both saved and restored.
struct Binding {
    const char* name;
    Member member;
};

// Built once, on first use. The names must be in lower case, because restoring compares them with
// a lower-cased stored name; an entry with capitals would be saved but never matched.
const std::vector<Binding>& bindings() {
    static const std::vector<Binding> all = {
        {"_xtitle", &AppState::_xtitle},         {"_xaddress", &AppState::_xaddress},
        {"_xtel", &AppState::_xtel},             {"_xfax", &AppState::_xfax},
        {"_xmail", &AppState::_xmail},           {"_xip", &AppState::_xip},
        {"_xetitle", &AppState::_xetitle},       {"_xeaddress1", &AppState::_xeaddress1},
        {"_xeaddress2", &AppState::_xeaddress2}, {"_xtemppath", &AppState::_xtemppath},
        {"_xformrgb", &AppState::_xformrgb},     {"_xsyspath", &AppState::_xsyspath},
        {"_xoldverno", &AppState::_xoldverno},   {"_xprgver", &AppState::_xprgver},
        {"_xlog_head", &AppState::_xlog_head},   {"_xbkdisk", &AppState::_xbkdisk},
        {"_xbkdir", &AppState::_xbkdir},         {"_xtop1", &AppState::_xtop1},
        {"_xleft1", &AppState::_xleft1},         {"_xtop2", &AppState::_xtop2},
        {"_xleft2", &AppState::_xleft2},         {"_xtop3", &AppState::_xtop3},
        {"_xleft3", &AppState::_xleft3},         {"_xtop4", &AppState::_xtop4},
        {"_xleft4", &AppState::_xleft4},         {"_xtop5", &AppState::_xtop5},
        {"_xleft5", &AppState::_xleft5},         {"_xtouchmode", &AppState::_xtouchmode},
        {"_xdtgmark", &AppState::_xdtgmark},     {"_xdtglist", &AppState::_xdtglist},
        {"_xnowdtgno", &AppState::_xnowdtgno},   {"_xconnectionid", &AppState::_xconnectionid},
        {"_xcpymk", &AppState::_xcpymk},
    };
    return all;
}

// The branch is picked at compile time from the type of the member. A new alternative in Member
// needs a branch here and in assign, since the final else treats whatever is left as a date.
SettingValue valueOf(const AppState& state, const Member& member) {
    return std::visit(
        [&state](auto pointer) -> SettingValue {
            using T = std::decay_t<decltype(state.*pointer)>;
            if constexpr (std::is_same_v<T, QString>) return SettingValue::text(state.*pointer);
            else if constexpr (std::is_same_v<T, text::Decimal>) return SettingValue::number(state.*pointer);
            else return SettingValue::date(state.*pointer);
        },
        member);
}

// The type of the member decides which kind is accepted, and nothing is converted: the text "5"
// for a number member returns false and leaves the member as it was.
bool assign(AppState& state, const Member& member, const SettingValue& value) {
    return std::visit(
        [&state, &value](auto pointer) -> bool {
            using T = std::decay_t<decltype(state.*pointer)>;
            if constexpr (std::is_same_v<T, QString>) {
                if (value.kind() != SettingValue::Kind::Text) return false;
                state.*pointer = value.asText();
            } else if constexpr (std::is_same_v<T, text::Decimal>) {
                if (value.kind() != SettingValue::Kind::Number) return false;
                state.*pointer = value.asNumber();
            } else {
                if (value.kind() != SettingValue::Kind::Date) return false;
                state.*pointer = value.asDate();
            }
            return true;
        },
        member);
}

}  // namespace

// Only the given name is lower-cased, so the entries of the list must be in lower case themselves.
bool StateVariables::isSessionOnly(const QString& name) {
    static const QStringList session = {
        QStringLiteral("_xnowpwd"),   QStringLiteral("_xnowuser"),  QStringLiteral("_xusername"),
        QStringLiteral("_xur"),       QStringLiteral("_xurt"),      QStringLiteral("_xalias"),
        QStringLiteral("_xsysrunid"), QStringLiteral("_xsysidkey"), QStringLiteral("_xtoday"),
        QStringLiteral("_xtfile"),    QStringLiteral("_xlogin_time"), QStringLiteral("_xsethelp"),
        QStringLiteral("_xverno"),    QStringLiteral("_xlibverno")};
    return session.contains(name.toLower());
}

SettingsFile::Variables StateVariables::collect(const AppState& state) {
    SettingsFile::Variables out;
    for (const QString& key : SettingsMarks::keys()) {
        out.append({SettingsMarks::variableName(key), SettingValue::text(state.marks.string(key))});
    }
    for (const QString& key : SettingsMarks::snapshotKeys()) {
        out.append({SettingsMarks::snapshotVariableName(key), SettingValue::text(state.marks.snapshot(key))});
    }
    for (const Binding& b : bindings()) out.append({QString::fromLatin1(b.name), valueOf(state, b.member)});
    for (auto it = state.otherVariables.cbegin(); it != state.otherVariables.cend(); ++it) {
        // Names that restoring did not recognise are written out again here, so a variable without
        // a member of its own survives a restore followed by a save.
        if (!isSessionOnly(it.key())) out.append({it.key(), it.value()});
    }
    return out;
}

QStringList StateVariables::restore(AppState& state, const SettingsFile::Variables& stored) {
    QStringList wrongKind;
    for (const auto& [rawName, value] : stored) {
        const QString name = rawName.toLower();
        // Skipped ahead of the other look-ups and without a report, so a stored _xnowuser leaves
        // the state unchanged.
        if (isSessionOnly(name)) continue;
        QString key;
        bool snapshot = false;
        if (SettingsMarks::keyOfVariable(name, &key, &snapshot)) {
            if (value.kind() != SettingValue::Kind::Text) {
                wrongKind.append(name);
            } else if (snapshot) {
                state.marks.setSnapshot(key, value.asText());
            } else {
                state.marks.setString(key, value.asText());
            }
            // A name that belongs to a settings string is finished here even when its kind was
            // wrong, so it cannot slip into the other variables.
            continue;
        }
        bool declared = false;
        for (const Binding& b : bindings()) {
            if (name != QLatin1String(b.name)) continue;
            // Set before the assignment is tried, so a value of the wrong kind is reported but not
            // kept among the other variables, where the next save would write the same name twice.
            declared = true;
            if (!assign(state, b.member, value)) wrongKind.append(name);
            break;
        }
        if (!declared) state.otherVariables.insert(name, value);
    }
    return wrongKind;
}

}  // namespace orlex::core
