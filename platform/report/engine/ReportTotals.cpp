// Accumulation and reset of report variables.
#include "platform/report/engine/ReportTotals.h"

namespace orlex::report {

namespace {

// Numbers and dates by value, anything else by its text; <0, 0, >0.
int compare(const ReportValue& a, const ReportValue& b) {
    if (a.type() == ValueType::Number && b.type() == ValueType::Number) {
        const auto c = a.asNumber() <=> b.asNumber();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.type() == ValueType::Date && b.type() == ValueType::Date) {
        const auto c = a.asDate() <=> b.asDate();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Mixed kinds also end up here and are ordered as text, so a number 10 sorts before the text
    // "9".
    const std::string l = a.asText(), r = b.asText();
    return l < r ? -1 : (l > r ? 1 : 0);
}

}  // namespace

// State i belongs to definition i and the states are sized once, so the definitions must outlive
// this object and keep their number and order. The reset also publishes, so every variable has a
// value in the target before the first row.
ReportTotals::ReportTotals(const std::vector<LayoutVariable>& definitions, ReportVariables& target)
    : definitions_(definitions), target_(target), states_(definitions.size()) {
    resetAll();
}

void ReportTotals::reset(size_t index) {
    states_[index] = State();
    publish(index);
}

void ReportTotals::resetAll() {
    for (size_t i = 0; i < definitions_.size(); ++i) reset(i);
}

void ReportTotals::resetPage() {
    for (size_t i = 0; i < definitions_.size(); ++i)
        if (definitions_[i].reset == LayoutVariable::Reset::Page) reset(i);
}

void ReportTotals::resetGroupsFrom(int level) {
    // Higher levels are nested deeper: a break at level 1 restarts levels 1, 2 and up, and leaves
    // level 0 running.
    for (size_t i = 0; i < definitions_.size(); ++i)
        if (definitions_[i].reset == LayoutVariable::Reset::Group && definitions_[i].groupLevel >= level) reset(i);
}

void ReportTotals::accumulate(const std::function<ReportValue(const std::string& expression)>& evaluate) {
    using Calculation = LayoutVariable::Calculation;
    // Variables are handled in definition order and each is published before the next is
    // evaluated. If `evaluate` reads the target, an expression sees this row's totals for earlier
    // variables and the previous row's for itself and later ones.
    for (size_t i = 0; i < definitions_.size(); ++i) {
        const LayoutVariable& definition = definitions_[i];
        State& state = states_[i];
        ++state.count;
        // Counting takes every row and leaves the expression unevaluated.
        if (definition.calculation == Calculation::Count) {
            publish(i);
            continue;
        }
        const ReportValue value = evaluate(definition.expression);
        switch (definition.calculation) {
        case Calculation::Sum:
        // Text that is no number adds 0, yet its row still counts in an average: 10, "abc" and 20
        // give 30 / 3 = 10.
        case Calculation::Average: state.sum += value.asNumber(); break;
        case Calculation::Lowest:
            // An empty extreme means nothing is held yet, so the value is taken without comparing.
            // Compared as empty text, it would sort before everything and the lowest would never
            // move. The strict comparison keeps the first of equal values.
            if (state.extreme.isEmpty() || compare(value, state.extreme) < 0) state.extreme = value;
            break;
        case Calculation::Highest:
            if (state.extreme.isEmpty() || compare(value, state.extreme) > 0) state.extreme = value;
            break;
        case Calculation::Count: break;
        }
        publish(i);
    }
}

void ReportTotals::publish(size_t index) {
    const State& state = states_[index];
    ReportValue value;
    switch (definitions_[index].calculation) {
    case LayoutVariable::Calculation::Sum: value = ReportValue::number(state.sum); break;
    case LayoutVariable::Calculation::Count: value = ReportValue::number(text::Decimal(state.count)); break;
    case LayoutVariable::Calculation::Average:
        // The count is 0 right after a reset, so this avoids a division by zero and publishes 0
        // instead.
        value = ReportValue::number(state.count == 0 ? text::Decimal() : state.sum.div(text::Decimal(state.count)));
        break;
    case LayoutVariable::Calculation::Lowest:
    case LayoutVariable::Calculation::Highest: value = state.extreme; break;
    }
    target_.set(definitions_[index].name, std::move(value));
}

}  // namespace orlex::report
