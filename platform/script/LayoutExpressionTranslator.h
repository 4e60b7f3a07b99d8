// Turns an expression of the layout language into JavaScript, so layouts written for
// the built-in evaluator mean the same under the script host: [text] and quoted
// literals, .t./.f., and/or/not (also dotted), = and == as equality, <> # != as
// inequality, and alias.field or m.name as the name after the dot. Anything else
// passes through unchanged.
#pragma once

#include <QString>

namespace orlex::script {

class LayoutExpressionTranslator {
public:
    static QString toJavaScript(const QString& expression);
};

}  // namespace orlex::script
