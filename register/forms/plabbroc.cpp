/*
 * Shows the table selected in the caller's session as an editable grid and returns the user's
 * answer as text. ask builds the window, starts it and waits in exec, while each button stores its
 * answer in pKeyvalue and releases the window. The caller must select the working table before
 * calling ask, because createMembers takes the grid's source from the current selection. The
 * answer starts as "1", so only the cancel button turns it into "2".
 */
#include "register/forms/plabbroc.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/PictureButton.h"

namespace orlex::assets {

plabbroc::plabbroc(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("plabbroc"), SessionKind::Shared, int(framework::EditState::Edit)) {
    pxytype = 5;
    pKeyvalue = QStringLiteral("1");  // closed in any other way: go on
}

QString plabbroc::ask(const framework::FormEnvironment& environment) {
    plabbroc list(environment);
    list.start();
    return list.exec();
}

void plabbroc::createMembers() {
    form1()->setWindowTitle(QStringLiteral("固定資產標籤列印"));
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    Xbrowse1 = new framework::xbrowse(*this, form1());
    // The alias is read once, while the grid is built, and must name a table that has the ten
    // fields bound below.
    Xbrowse1->pbrowselect = QString::fromStdString(session().selectedAlias());
    Xbrowse1->pbrowmark = QStringLiteral("1111111");
    const auto column = [](const char* field, const char16_t* header) {
        return framework::GridColumn{QString::fromLatin1(field), QString::fromUtf16(header)};
    };
    Xbrowse1->bind({column("astno", u"資產編號"), column("astname", u"資產名稱"), column("getdate", u"取得日期"),
                    column("astspec", u"規格"), column("unit", u"單位"), column("keeperno", u"保管人員"),
                    column("nusey", u"列印次數"), column("deptno", u"所屬部門"), column("kindno", u"資產類別"),
                    column("datadate", u"建檔日期")});
    Command1 = framework::pictureButton(state(), form1(), QStringLiteral("Command1"), QStringLiteral("kvsure.bmp"),
                                        QStyle::SP_DialogOkButton, QStringLiteral("確定"));
    Command2 = framework::pictureButton(state(), form1(), QStringLiteral("Command2"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The answer is stored before release, because release ends the window and the caller then
        // gets its result.
        pKeyvalue = QStringLiteral("1");
        release();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        pKeyvalue = QStringLiteral("2");
        release();
    });
    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Xbrowse1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    form1()->resize(900, 420);
}

}  // namespace orlex::assets
