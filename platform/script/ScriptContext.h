// What one script run is given: the variables of the procedure that runs it, the form
// set whose members it reaches by name, and further objects by name ("ooKey" for the
// first form). Nothing is owned; everything must outlive the run.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

namespace orlex::script {

class ScriptVariables;

struct ScriptContext {
    ScriptVariables* variables = nullptr;        // read and written by the script; may be null
    QObject* members = nullptr;                  // its named members are visible by name (Form1 ...)
    QList<QPair<QString, QObject*>> objects;     // named objects: {"ooKey", form}, {"thisformset", set}
    QObject* functions = nullptr;                // its invokable methods are callable by their bare names
};

}  // namespace orlex::script
