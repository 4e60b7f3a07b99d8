// The phrase picker of the entry fields: lists the phrases of the field's group, of the
// shared group and of "COMMDATA" (names agreeing as far as the shorter reaches) in the
// phrase list window and appends the chosen phrase to the field's text.
#pragma once

#include <QString>
#include <optional>

namespace orlex::framework {

class stdforms;

struct PhraseRequest {
    QString text;         // the field's present text
    QString group;        // the field's own group
    QString sharedGroup;  // "共用片語" (or "Common")
    QString listForm = QStringLiteral("lookphrase");
    double row = 5, column = 20;
    int byteWidth = 0;    // 0: no limit (memo)
};

class PhrasePicker {
public:
    // The field's new text, or nullopt when the list was cancelled or cannot open.
    static std::optional<QString> run(stdforms& form, const PhraseRequest& request);
};

}  // namespace orlex::framework
