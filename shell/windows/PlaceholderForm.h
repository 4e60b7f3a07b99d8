// The window a form bar opens while its form is not built yet.
#pragma once

#include <QWidget>

namespace orlex::shell {

class PlaceholderForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("此功能尚未提供");
    explicit PlaceholderForm(const QString& formName, QWidget* parent = nullptr);
};

}  // namespace orlex::shell
