// The colour dialog: started on a colour, it returns the chosen RGB number
// (red + 256 × green + 65536 × blue) or -1 when cancelled. ScriptedColourDialog answers
// from a queue for headless tests.
#pragma once

#include <QList>

namespace orlex::ui {

class ColourDialogService {
public:
    virtual ~ColourDialogService() = default;
    virtual long long chooseColour(long long startRgb) = 0;
};

class ScriptedColourDialog : public ColourDialogService {
public:
    void answer(long long rgb) { answers_.append(rgb); }
    long long chooseColour(long long startRgb) override {
        started.append(startRgb);
        return answers_.isEmpty() ? -1 : answers_.takeFirst();
    }
    QList<long long> started;

private:
    QList<long long> answers_;
};

}  // namespace orlex::ui
