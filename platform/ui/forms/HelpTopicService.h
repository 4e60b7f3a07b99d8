// Shows the help text of a topic code ("CH07").
#pragma once

#include <QString>

namespace orlex::ui {

class HelpTopicService {
public:
    virtual ~HelpTopicService() = default;
    virtual void showTopic(const QString& topic) = 0;
};

}  // namespace orlex::ui
