// The help bar's help window in the running program: the topics of the help table
// "helpkv.db" in the working folder, read through the engine and listed in a modal
// window at the asked topic, whose text the window shows beside the list (the memo
// field "helptext"; a topic without text shows a note saying so). Without a table or
// rows a message says there is no help.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/forms/HelpTopicService.h"

class QDialog;

namespace orlex::core { class AppState; class Messages; }

namespace orlex::shell {

class DesktopHelpTopics final : public ui::HelpTopicService {
public:
    struct Topic {
        QString number;  // helpno
        QString title;   // topic
        QString text;    // helptext, empty when the table has no such field
    };
    // Runs the shown window to its end; by default modally (exec).
    using ModalRun = std::function<void(QDialog& window)>;

    // All references must outlive this; `parent` may be null.
    DesktopHelpTopics(core::AppState& state, core::Messages& messages, QWidget* parent)
        : state_(state), messages_(messages), parent_(parent) {}

    void showTopic(const QString& topic) override;
    void setModalRun(ModalRun run) { modalRun_ = std::move(run); }

    // The rows of the help table ordered by number; false with *error when the file is
    // there but cannot be read as a help table. A missing file is no rows.
    bool readTopics(std::vector<Topic>* topics, QString* error) const;

private:
    core::AppState& state_;
    core::Messages& messages_;
    QWidget* parent_;
    ModalRun modalRun_;
};

}  // namespace orlex::shell
