// The amortisation import's column help.
#include "maintenance/forms/aspindoc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/PictureButton.h"
#include "maintenance/AmortisationImport.h"

namespace orlex::maintenance {

// Builds a read-only help window with the columns of the two amortisation import files side by
// side. The entries come from the importer's own column tables, so the help follows any change
// made there.
aspindoc::aspindoc(const framework::FormEnvironment& environment) : stdforms(environment, QStringLiteral("aspindoc")) {}

void aspindoc::createMembers() {
    form1()->setWindowTitle(QStringLiteral("攤提匯入檔案欄位說明"));
    auto* layout = new QVBoxLayout(form1());
    auto* lists = new QHBoxLayout;
    const auto list = [&](const QString& heading, const std::vector<AmortisationColumn>& columns) {
        auto* block = new QVBoxLayout;
        block->addWidget(new QLabel(heading, form1()));
        auto* shown = new QListWidget(form1());
        // Starts again for each list and is padded to two digits, so the first column shows as
        // (01) and the tenth as (10).
        int number = 0;
        for (const AmortisationColumn& c : columns)
            shown->addItem(QStringLiteral("(%1)%2(%3)")
                               .arg(++number, 2, 10, QLatin1Char('0'))
                               .arg(QString::fromLatin1(c.field), QString::fromUtf8(c.description)));
        // Measured after the items are added, since the width comes from the widest entry.
        shown->setMinimumWidth(shown->sizeHintForColumn(0) + 24);
        block->addWidget(shown);
        lists->addLayout(block);
        return shown;
    };
    Planlist = list(QStringLiteral("攤提主檔"), planColumns());
    Itemlist = list(QStringLiteral("攤提明細"), scheduleColumns());
    layout->addLayout(lists);
    layout->addWidget(new QLabel(QStringLiteral("註:檔案格式為csv,欄位順序內容如上,日期需為年/月/日(西元年)"), form1()));
    Closebtn = framework::pictureButton(state(), form1(), QStringLiteral("Closebtn"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCloseButton, QStringLiteral("離開"));
    // The button ends the window through release(), the form's own way out.
    connect(Closebtn, &QPushButton::clicked, this, [this] { release(); });
    layout->addWidget(Closebtn, 0, Qt::AlignRight);
}

}  // namespace orlex::maintenance
