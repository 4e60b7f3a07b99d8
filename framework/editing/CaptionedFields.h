// Rows of a caption label "說明" beside an entry box, the layout of the library's
// captioned box containers (dbgetkey, db3getkey, dbfgetkey, dbwgetkey).
#pragma once

#include <QGridLayout>
#include <QList>
#include <QString>

#include "framework/slabel.h"

namespace orlex::framework {

class stdforms;

class CaptionedFields {
public:
    // Creates `count` boxes named `prefix`1 .. `prefix`count, each under `parent` in a
    // row of `layout` with its caption label (named Slabel1 ...).
    template <typename Box>
    static QList<Box*> create(stdforms& form, QWidget* parent, QGridLayout* layout, int count, const QString& prefix) {
        QList<Box*> boxes;
        for (int i = 1; i <= count; ++i) {
            auto* caption = new slabel(parent, QStringLiteral("說明"));
            caption->setObjectName(QStringLiteral("Slabel") + QString::number(i));
            auto* box = new Box(form, parent, prefix + QString::number(i));
            box->setObjectName(prefix + QString::number(i));
            layout->addWidget(caption, i - 1, 0);
            layout->addWidget(box, i - 1, 1);
            boxes << box;
        }
        return boxes;
    }
};

}  // namespace orlex::framework
