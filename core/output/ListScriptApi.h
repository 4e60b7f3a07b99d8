// What the hooks of the spreadsheet list call as `omyexcel`: the engine's row writers.
#pragma once

#include <QObject>
#include <QString>

namespace orlex::core {

class ListEngine;

class ListScriptApi : public QObject {
    Q_OBJECT
public:
    explicit ListScriptApi(ListEngine& engine) : engine_(engine) {}

    Q_INVOKABLE void listdata(int columns, const QString& row, int lineType = 1);
    Q_INVOKABLE void listtitle();
    Q_INVOKABLE void eprint_s();
    Q_INVOKABLE void eprint_e();
    Q_INVOKABLE void eprint_l();

private:
    ListEngine& engine_;
};

}  // namespace orlex::core
