// The full-text windows of the bulletin messages, both captioned "發佈詳細內容": pubmsgm
// edits the editor's current row's full text in the editor's data session and buffer,
// with the editor's edit state; fpubmsg shows a text read-only for the home form.
#pragma once

#include "framework/stdforms.h"

class QPlainTextEdit;
class QPushButton;

namespace orlex::framework { class textget; }

namespace orlex::shell::home {

class pubmsgm final : public framework::stdforms {
    Q_OBJECT
public:
    // `environment.session` must be the editor's data session.
    pubmsgm(const framework::FormEnvironment& environment, int editState);

    framework::textget* memo() const { return memo_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void createMembers() override;

private:
    framework::textget* memo_ = nullptr;
    QPushButton* close_ = nullptr;
};

class fpubmsg final : public framework::stdforms {
    Q_OBJECT
public:
    fpubmsg(const framework::FormEnvironment& environment, QString text);

    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void createMembers() override;

private:
    QString text_;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace orlex::shell::home
