// Both windows: the memo box and "離開". The editor's window writes the box into the
// buffer as it closes; saving or undoing is the editor's.
#include "shell/home/pubmsgm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/textget.h"

namespace orlex::shell::home {
namespace {

// Builds two windows with the same look that differ in where the text lives. pubmsgm binds its box
// to the memo field of the bulletin view and must have the field accepted before it closes, while
// fpubmsg shows a string handed to its constructor and simply closes.
QPushButton* leaveButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("離開"), parent);
    button->setObjectName(QStringLiteral("Command1"));
    return button;
}

}  // namespace

// The session is shared because this form opens no view itself: pubmsg_v is the one the editor
// opened and buffered.
pubmsgm::pubmsgm(const framework::FormEnvironment& environment, int editState)
    : stdforms(environment, QStringLiteral("pubmsgm"), SessionKind::Shared, editState) {}

void pubmsgm::createMembers() {
    form1()->setWindowTitle(QStringLiteral("發佈詳細內容"));
    form1()->resize(520, 360);
    auto* layout = new QVBoxLayout(form1());
    memo_ = new framework::textget(*this, form1(), QStringLiteral("Textget1"));
    memo_->setSource(QStringLiteral("pubmsg_v.pubmemo"));
    layout->addWidget(memo_, 1);
    close_ = leaveButton(form1());
    layout->addWidget(close_, 0, Qt::AlignRight);
    connect(close_, &QPushButton::clicked, this, [this] {
        // If the field refuses its text, the window stays open and the typed text is not lost.
        if (memo_->acceptField()) release();
    });
}

fpubmsg::fpubmsg(const framework::FormEnvironment& environment, QString text)
    : stdforms(environment, QStringLiteral("fpubmsg"), SessionKind::Shared), text_(std::move(text)) {}

void fpubmsg::createMembers() {
    form1()->setWindowTitle(QStringLiteral("發佈詳細內容"));
    form1()->resize(520, 360);
    auto* layout = new QVBoxLayout(form1());
    memo_ = new QPlainTextEdit(text_, form1());
    memo_->setObjectName(QStringLiteral("Textget1"));
    memo_->setReadOnly(true);
    // Strong focus lets the read-only box be reached by Tab as well as by click, so a long text
    // can be scrolled from the keyboard.
    memo_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(memo_, 1);
    close_ = leaveButton(form1());
    layout->addWidget(close_, 0, Qt::AlignRight);
    connect(close_, &QPushButton::clicked, this, [this] { release(); });
}

}  // namespace orlex::shell::home
