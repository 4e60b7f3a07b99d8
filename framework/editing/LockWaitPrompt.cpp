// The lock-wait status and its cancel question.
#include "framework/editing/LockWaitPrompt.h"

namespace orlex::framework {

LockWaitPrompt::LockWaitPrompt(core::Messages& messages, bool english) : messages_(messages), english_(english) {
    db::setWaitHook([this](const db::WaitInfo& info) { return keepWaiting(info); });
}

// The engine offers no way to read the hook in place, so the default comes back.
LockWaitPrompt::~LockWaitPrompt() { db::setWaitHook({}); }

bool LockWaitPrompt::keepWaiting(const db::WaitInfo& info) {
    if (cancelled_) return false;
    if (info.attempt != 1 && info.attempt % kAskEvery != 0) return true;
    messages_.msgbox(english_ ? QStringLiteral("CData in use by another workstation, waiting...")
                              : QStringLiteral("C資料被其他工作站使用中,等待中..."));
    const int answer = messages_.msgbox(english_ ? QStringLiteral("RData in use by another workstation, keep waiting?")
                                                 : QStringLiteral("R資料被其他工作站使用中,是否繼續等待?"));
    cancelled_ = answer != core::Messages::kRetry;
    return !cancelled_;
}

}  // namespace orlex::framework
