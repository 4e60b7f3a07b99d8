// The three prompts that ask a new asset card for the codes its number is built from:
// astnokind (a category), astnoasf (a classification, with the classification query)
// and astnokindlt (category, letter and classification of the composite prefix). Each
// runs modally in the card's data session and hands back whether it was confirmed.
#pragma once

#include <QLineEdit>

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/scmdbtn.h"

namespace orlex::assets {

struct PromptAnswer {
    bool confirmed = false;  // lnOkmark
    QString kindno, asfixno, letter;
};

class astnokind : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit astnokind(const framework::FormEnvironment& environment);
    // `environment.session` is the card's data session.
    static PromptAnswer ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;
    QLineEdit* Kindname = nullptr;
    PromptAnswer answer;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
};

class astnoasf : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit astnoasf(const framework::FormEnvironment& environment);
    static PromptAnswer ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;
    QLineEdit* Asfixname = nullptr;
    framework::scmdbtn* Query1 = nullptr;  // "..."
    PromptAnswer answer;

    void query();

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
};

class astnokindlt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit astnokindlt(const framework::FormEnvironment& environment);
    static PromptAnswer ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;  // 資產類別
    framework::getkey* Getkey1 = nullptr;    // 自訂字母
    framework::fgetkey* Fgetkey2 = nullptr;  // 分類代號
    QLineEdit* Kindname = nullptr;
    QLineEdit* Asfixname = nullptr;
    PromptAnswer answer;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;

private:
    int categoryWidth() const;
};

// The name of a code in its table (blank when none): used by the prompts and the card.
QString codeName(db::DataSession& session, const char* table, const char* keyField, const char* nameField,
                 const QString& code);

}  // namespace orlex::assets
