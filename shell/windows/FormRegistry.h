// The forms the menu bar and the home form can open, by name: each subsystem registers
// a factory for its forms; a name without one opens the placeholder window.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace orlex::shell {

struct FormRequest {
    QString name;                          // lower case
    std::optional<std::pair<int, int>> pair;  // (menu, bar); none when opened without one
    QString rights;                        // the ten-character rights string it runs with
};

class FormRegistry {
public:
    // Makes the form's window (parentless; the opener places it). Null: nothing opens.
    using Factory = std::function<QWidget*(const FormRequest& request)>;

    // Names are matched without regard to case; a later registration replaces an earlier.
    void add(const QString& name, Factory factory) { factories_.insert(name.toLower(), std::move(factory)); }
    bool contains(const QString& name) const { return factories_.contains(name.toLower()); }
    // The registered factory, or the placeholder's.
    QWidget* create(const FormRequest& request) const;

private:
    QHash<QString, Factory> factories_;
};

}  // namespace orlex::shell
