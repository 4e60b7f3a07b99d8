// The data maintenance panel: warning texts, the folder box "暫存目錄", the progress
// display (a percentage box with a bar laid over it) and the run and exit buttons. A form
// that only lists its tables gets the class's own Maintain (pack, "ZAP", re-index on the
// container opened exclusively); a form may replace either run button's procedure. The
// exit button releases the table list and closes the form set.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>

#include "framework/editing/PanelProgress.h"
#include "framework/getkey.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"
#include "framework/stextbox.h"

class QHBoxLayout;

namespace orlex::framework {

class stdforms;

class gendbc : public QWidget {
    Q_OBJECT
public:
    gendbc(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Gendbc1"));

    slabel* Slabel1;
    slabel* Slabel2;
    slabel* Slabel3;
    slabel* Slabel4;
    getkey* Getkey1;     // the folder box, "BAK\" and 60 blanks at start
    scmdbtn* Scmdbtn1;   // "執行維護"
    scmdbtn* Scmdbtn3;   // "結構更新"
    scmdbtn* Scmdbtn4;   // "離     開"
    stextbox* Stextbox1; // the percentage, takes no input
    QFrame* Shape2;      // the bar over Stextbox1
    QFrame* Shape1;
    QLabel* Image1;
    QLabel* Image2;

    int ptablecount = 0;
    // The table list the placing form fills in pTablelist: the database and its tables.
    QString cDbcname;
    QStringList cTables;
    std::function<void()> pTablelist;

    // The run buttons' procedures, replacing the class's own: Maintain runs maintain()
    // without one; Structure update runs structureUpdate() when the form gives a builder.
    std::function<void()> onMaintain;
    std::function<void()> onStructureUpdate;

    // The class's Maintain over cDbcname and cTables: refused with the in-use message when
    // a listed table is open in the form's session or another workstation uses the
    // container; else each table packed, emptied when the box holds "ZAP" (never the help
    // table HELPKV) and re-indexed, with the progress after each; then "S資料索引完成" and
    // the form set closes. False when it was refused or a table failed.
    bool maintain();

    // The database builder of the class's structure update: re-creates the container
    // cDbcname in the data folder with its tables empty; false when it could not.
    std::function<bool(const std::filesystem::path& dataFolder)> pIndexBuilder;
    // The class's structure update: refused as Maintain is; the data folder copied into
    // bak (emptied first), the container rebuilt by pIndexBuilder, then each listed
    // table refilled by field name from the same container file in the source folder
    // ("BAK\" and "SMP\" in the working folder; another text a folder, taken in the data
    // folder unless absolute), packed and re-indexed with the progress after each; then
    // "S資料結構更新完成" and the form set closes. A source without the table leaves it
    // empty. False when it was refused or a step failed.
    bool structureUpdate();

    // "1" when a listed table is open in the form's data session, else "0".
    QString pcheckdbf();
    // The folder box's text without leading and trailing blanks.
    QString boxText() const;
    void setBoxText(const QString& text);
    void showProgress(const PanelProgress& progress);
    // Releases the table list and closes the form set.
    void exitPanel();
    // Places a button of the placing form before the exit button.
    void addButton(QWidget* button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutBar();
    void inUseMessage();
    stdforms& form_;
    QHBoxLayout* buttonRow_ = nullptr;
    int barDone_ = 0;
    int barTotal_ = 0;
};

}  // namespace orlex::framework
