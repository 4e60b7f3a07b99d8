// Test implementation of the dialog services. Each call must match the next expectation
// in the queue (same kind of dialog, same list name); it is recorded and answered from
// the expectation. An unexpected call, or an expectation left over at the end, is
// reported through the failure handler (by default the process aborts).
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "platform/ui/forms/DialogServices.h"

namespace orlex::ui {

class ScriptedDialogService final : public PickListService,
                                    public FileDialogService,
                                    public CalendarService,
                                    public HelpTopicService {
public:
    using FailureHandler = std::function<void(const QString& failure)>;
    // Runs while the list is "open", so a test can look at what the list would show.
    using WhileOpen = std::function<void(const PickRequest& request)>;

    enum class Kind { Pick, File, Date, MonthCalendar, Help, Folder, Save };
    struct Call {
        Kind kind = Kind::Pick;
        PickRequest pick;     // Pick
        QString text;         // File: caption; MonthCalendar: caption; Help: topic; Folder: prompt
        QDate date;           // Date: start
        FileRequest file;     // File: the whole request
    };

    explicit ScriptedDialogService(FailureHandler onFailure = abortOnFailure);
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

    // The next call must open the list `form` (names without regard to case).
    ScriptedDialogService& expectPick(const QString& form, const QString& answer, WhileOpen whileOpen = {});
    ScriptedDialogService& expectFile(const QString& answer);
    // An empty answer is a cancelled folder dialog.
    ScriptedDialogService& expectFolder(const QString& answer);
    // An empty answer is a cancelled save dialog.
    ScriptedDialogService& expectSaveFile(const QString& answer);
    ScriptedDialogService& expectDate(const QDate& answer);
    ScriptedDialogService& expectMonthCalendar();
    ScriptedDialogService& expectHelp(const QString& topic);

    QString pick(const PickRequest& request) override;
    QString openFile(const QString& caption, const QString& filter) override;
    QString openFile(const FileRequest& request) override;
    QString chooseFolder(const QString& start, const QString& prompt) override;
    QString saveFile(const FileRequest& request) override;
    QDate pickDate(const QDate& start) override;
    void showMonthCalendar(const QString& caption, const QColor& background) override;
    void showTopic(const QString& topic) override;

    const QList<Call>& calls() const { return calls_; }
    const QStringList& failures() const { return failures_; }
    int pendingExpectations() const { return int(expectations_.size()); }
    void verifyAllConsumed();

    // A bundle with every service pointing here.
    DialogServices services() { return {this, this, this, this}; }

    static void abortOnFailure(const QString& failure);

private:
    struct Expectation {
        Kind kind = Kind::Pick;
        QString name;     // Pick: list name; Help: topic
        QString answer;
        QDate date;
        WhileOpen whileOpen;
    };
    // The next expectation when it is of `kind` (and name, when given); null otherwise.
    const Expectation* take(Kind kind, const QString& name, const QString& what, Expectation* out);
    void fail(const QString& failure);

    FailureHandler onFailure_;
    QList<Expectation> expectations_;
    QList<Call> calls_;
    QStringList failures_;
};

}  // namespace orlex::ui
