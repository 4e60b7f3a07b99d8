// The forms the menu bar and the home form can open, by name: each subsystem registers
// a factory for its forms; a name without one opens the placeholder window.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class QWidget;

namespace orlex::framework { struct FormEnvironment; }

namespace orlex::shell {

class DesktopFormServices;

struct FormRequest {
    QString name;                          // lower case
    std::optional<std::pair<int, int>> pair;  // (menu, bar); none when opened without one
    QString rights;                        // the ten-character rights string it runs with
    QVariantList arguments;                // start-up arguments after the pair
    // Opens another form by name, modeless, with (menu, bar, further arguments...); set by
    // the opener, empty when the form was made without one.
    std::function<void(const QString& name, const QVariantList& arguments)> openForm;
    // The program's form services (null when the registry was given none): the
    // environment of a form set, and the whole bundle for toolbars and print setters.
    const framework::FormEnvironment* environment = nullptr;
    DesktopFormServices* services = nullptr;
};

class FormRegistry {
public:
    // Makes the form's window (parentless; the opener places it). Null: nothing opens.
    using Factory = std::function<QWidget*(const FormRequest& request)>;

    // Names are matched without regard to case; a later registration replaces an earlier.
    void add(const QString& name, Factory factory) { factories_.insert(name.toLower(), std::move(factory)); }
    bool contains(const QString& name) const { return factories_.contains(name.toLower()); }
    // The registered factory, or the placeholder's; the request gets the services.
    QWidget* create(const FormRequest& request) const;
    // The services every form the registry makes is handed; not owned.
    void setServices(const framework::FormEnvironment* environment, DesktopFormServices* services) {
        environment_ = environment;
        services_ = services;
    }
    const framework::FormEnvironment* environment() const { return environment_; }
    DesktopFormServices* services() const { return services_; }

private:
    QHash<QString, Factory> factories_;
    const framework::FormEnvironment* environment_ = nullptr;
    DesktopFormServices* services_ = nullptr;
};

}  // namespace orlex::shell
