// The data maintenance panel's parts, texts and progress display.
#include "framework/editing/gendbc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/editing/LibraryPicture.h"
#include "framework/stdforms.h"
#include "platform/db/DataSession.h"

namespace orlex::framework {

// Builds the maintenance panel and runs its two jobs, maintain() and structureUpdate(), over the
// tables of one container. Both first call pcheckdbf(), which has the form fill the table list and
// looks for a listed table open in the form's session, and then take the container exclusively; a
// refusal at either point shows the in-use message and changes nothing. The tables are then
// handled one at a time under a single alias, with the progress bar moved after each. A table that
// fails is reported and the others still run.
gendbc::gendbc(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    const bool english = form.english();
    const auto text = [english](const char* chinese, const char* englishText) {
        return QString::fromUtf8(english ? englishText : chinese);
    };

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Slabel1 = new slabel(Shape1, text("注   意", "NOTE"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    Slabel2 = new slabel(Shape1, text("執行本功能,系統必需於專用狀況下,", "run the function,need for Exclusive"));
    Slabel2->setObjectName(QStringLiteral("Slabel2"));
    Slabel3 = new slabel(Shape1, text("請確認無使用者,進入本系統,否則會", "please check no user enter the system"));
    Slabel3->setObjectName(QStringLiteral("Slabel3"));
    Slabel4 = new slabel(Shape1, text("造成資料遺失,產生系統程式錯誤.", "Cause loss of data,result system errors"));
    Slabel4->setObjectName(QStringLiteral("Slabel4"));
    Image1 = new QLabel(Shape1);
    Image1->setObjectName(QStringLiteral("Image1"));
    LibraryPicture::onLabel(Image1, form.state(), QStringLiteral("kvwork2.gif"));
    Image2 = new QLabel(Shape1);
    Image2->setObjectName(QStringLiteral("Image2"));
    LibraryPicture::onLabel(Image2, form.state(), QStringLiteral("kvstop.gif"));
    auto* warning = new QGridLayout(Shape1);
    warning->addWidget(Image2, 0, 0, 4, 1);
    warning->addWidget(Slabel1, 0, 1);
    warning->addWidget(Slabel2, 1, 1);
    warning->addWidget(Slabel3, 2, 1);
    warning->addWidget(Slabel4, 3, 1);
    warning->addWidget(Image1, 0, 2, 4, 1);

    Getkey1 = new getkey(form, this);
    Getkey1->Label1->setText(text("暫存目錄", "Temp path"));
    Getkey1->Text1->setText(QStringLiteral("BAK\\") + QString(60, QLatin1Char(' ')));

    Stextbox1 = new stextbox(form, this, QStringLiteral("Stextbox1"));
    Stextbox1->setEnabled(false);
    Stextbox1->setAlignment(Qt::AlignCenter);
    // A child of the box and in no layout, so layOutBar() has to size it by hand after each
    // progress step and each resize.
    Shape2 = new QFrame(Stextbox1);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setAutoFillBackground(true);
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A translucent fill keeps the percentage readable under the bar.
    Shape2->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 128, 110);"));
    Shape2->setGeometry(0, 0, 0, Stextbox1->height());

    const auto button = [this, &form](const char* member, const QString& caption, const char* picture) {
        auto* b = new scmdbtn(this, QString::fromLatin1(member), caption);
        LibraryPicture::onButton(b, form.state(), QString::fromLatin1(picture));
        return b;
    };
    Scmdbtn1 = button("Scmdbtn1", text("執行維護", "Maintain"), "kvindex2.bmp");
    Scmdbtn3 = button("Scmdbtn3", text("結構更新", "Data update"), "kvcopy5.bmp");
    Scmdbtn4 = button("Scmdbtn4", text("離     開", "Quit"), "kvexit.bmp");
    connect(Scmdbtn1, &QPushButton::clicked, this, [this] {
        if (onMaintain) {
            onMaintain();
        } else {
            maintain();
        }
    });
    // With neither a procedure nor a builder given, the click does nothing.
    connect(Scmdbtn3, &QPushButton::clicked, this, [this] {
        if (onStructureUpdate) {
            onStructureUpdate();
        } else if (pIndexBuilder) {
            structureUpdate();
        }
    });
    connect(Scmdbtn4, &QPushButton::clicked, this, [this] { exitPanel(); });

    buttonRow_ = new QHBoxLayout;
    buttonRow_->addWidget(Scmdbtn1);
    buttonRow_->addWidget(Scmdbtn3);
    buttonRow_->addWidget(Scmdbtn4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addWidget(Getkey1);
    layout->addWidget(Stextbox1);
    layout->addLayout(buttonRow_);
}

// The form's callback runs first because it may change cDbcname and cTables; both jobs therefore
// call this before they read either. Table names are trimmed and lowered before the session is
// asked, so " HELPKV " is looked up as helpkv.
QString gendbc::pcheckdbf() {
    if (pTablelist) pTablelist();
    db::DataSession& session = form_.session();
    for (const QString& table : cTables)
        if (session.isOpen(table.trimmed().toLower().toStdString())) return QStringLiteral("1");
    return QStringLiteral("0");
}

QString gendbc::boxText() const { return Getkey1->Text1->text().trimmed(); }

void gendbc::setBoxText(const QString& text) { Getkey1->Text1->setText(text); }

void gendbc::showProgress(const PanelProgress& progress) {
    barDone_ = progress.done;
    barTotal_ = progress.total;
    Stextbox1->setText(progress.percentText());
    layOutBar();
}

// Draws from the stored counts, so a resize can redraw the bar without a new progress step. The
// state before a run, 0 of 0, is drawn with width 0 without asking barWidth().
void gendbc::layOutBar() {
    const PanelProgress progress{barDone_, barTotal_};
    const int width = barTotal_ == 0 && barDone_ == 0 ? 0 : progress.barWidth(Stextbox1->width());
    Shape2->setGeometry(0, 0, width, Stextbox1->height());
}

void gendbc::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutBar();
}

// The exit button's place is looked up at each call, so added buttons keep their order: A, then B,
// gives Maintain, Data update, A, B, Quit.
void gendbc::addButton(QWidget* button) { buttonRow_->insertWidget(buttonRow_->indexOf(Scmdbtn4), button); }

void gendbc::inUseMessage() {
    form_.messages().msgbox(form_.english() ? QStringLiteral("WThis system users, the user is offline, and then perform")
                                            : QStringLiteral("W本系統目前有使用使用中,請使用者離線後,再執行"));
}

bool gendbc::maintain() {
    if (pcheckdbf() == QStringLiteral("1")) {
        inUseMessage();
        return false;
    }
    // The match is exact after trimming: ZAP empties the tables, while zap in small letters only
    // packs and re-indexes them.
    const bool zap = boxText() == QStringLiteral("ZAP");
    db::DataSession& session = form_.session();
    const std::string container = cDbcname.trimmed().toLower().toStdString();
    // Another workstation or session in the container: nothing is changed.
    if (!session.openExclusive(container)) {
        inUseMessage();
        return false;
    }
    // One alias serves every table in turn, so each must be closed before the next is opened.
    const std::string alias = "gendbc_table";
    bool allDone = true;
    const int total = int(cTables.size());
    for (int i = 0; i < total; ++i) {
        const QString table = cTables.at(i).trimmed();
        db::DbResult done;
        db::Cursor* c = session.use(container + "." + table.toLower().toStdString(), alias, &done);
        if (c) {
            done = c->pack();
            // Each step runs only if the one before succeeded, so done ends up holding the first
            // failure, whose message is shown below.
            if (done && zap && table.compare(QStringLiteral("helpkv"), Qt::CaseInsensitive) != 0) done = c->zap();
            if (done) done = c->reindex();
            session.close(alias);
        }
        if (!done) {
            allDone = false;
            form_.messages().msgbox(QStringLiteral("W") + table + QLatin1Char(' ') + QString::fromStdString(done.message));
        }
        // Failed tables count as well: with four tables, the second shows 2 of 4 whether it
        // succeeded or not.
        showProgress({i + 1, total});
    }
    session.releaseExclusive(container);
    form_.messages().msgbox(form_.english() ? QStringLiteral("SCompletion of the data index") : QStringLiteral("S資料索引完成"));
    form_.release();
    return allDone;
}

// pIndexBuilder must be set before this is called, as it is run without a test; the button's
// handler checks it first. The folder copy comes before the rebuild because bak is the default
// source for refilling the tables.
bool gendbc::structureUpdate() {
    if (pcheckdbf() == QStringLiteral("1")) {
        inUseMessage();
        return false;
    }
    const bool english = form_.english();
    const QString box = boxText();
    db::DataSession& session = form_.session();
    const std::string container = cDbcname.trimmed().toLower().toStdString();
    const auto folder = [this](const char* name) { return std::filesystem::path(form_.state().workPath(QString::fromLatin1(name)).toStdString()); };
    const std::filesystem::path data = folder("data"), bak = folder("bak");
    // Shows the message and returns false so that a step can end with it in one statement. It does
    // not give the container back, so the copy loop releases it first.
    const auto failed = [&](const QString& what) {
        form_.messages().msgbox(QStringLiteral("W") + what);
        return false;
    };
    // Nobody else may be in the container while it is copied and rebuilt.
    if (!session.openExclusive(container)) {
        inUseMessage();
        return false;
    }
    form_.messages().msgbox(english ? QStringLiteral("CData compilation, please wait!") : QStringLiteral("C資料整理中,請稍後!"));
    std::error_code error;
    std::filesystem::create_directories(bak, error);
    // Only plain files are removed; folders inside bak stay, just as folders inside data are not
    // copied.
    for (const auto& entry : std::filesystem::directory_iterator(bak, error))
        if (entry.is_regular_file()) std::filesystem::remove(entry.path(), error);
    const std::optional<std::filesystem::path> file = session.containerFile(container);
    for (const auto& entry : std::filesystem::directory_iterator(data, error)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path target = bak / entry.path().filename();
        // The open container is copied as one committed state; the other files as they are.
        const bool copied = file && entry.path() == *file ? bool(session.backupContainer(container, target))
                                                           : std::filesystem::copy_file(entry.path(), target, error);
        // The first failed copy ends the run before the container is detached or rebuilt, so the
        // data folder is still as it was.
        if (!copied) {
            session.releaseExclusive(container);
            return failed(QStringLiteral("bak: ") + QString::fromStdString(entry.path().filename().string()));
        }
    }
    // The builder re-creates the container in the data folder, so the session lets go of it first
    // and attaches the new one afterwards.
    session.releaseExclusive(container);
    session.detachContainer(container);
    const bool built = pIndexBuilder(data);
    // The container is attached again even when the build failed; exclusive use is asked for only
    // when both went well.
    if (!session.attachContainer(data, container) || !built || !session.openExclusive(container))
        return failed(cDbcname + QStringLiteral(": ") + (english ? QStringLiteral("rebuild failed") : QStringLiteral("重建失敗")));

    form_.messages().msgbox(english ? QStringLiteral("CPlease wait data reply!") : QStringLiteral("C資料回覆中請稍後!"));
    std::filesystem::path source;
    // Both names need the exact capitals and the closing backslash. Other text is taken as a path:
    // OLD\A becomes OLD/A inside the data folder, and BAK without the backslash means a folder BAK
    // there too.
    if (box == QStringLiteral("BAK\\")) {
        source = bak;
    } else if (box == QStringLiteral("SMP\\")) {
        source = folder("smp");
    } else {
        QString named = box;
        named.replace(QLatin1Char('\\'), QLatin1Char('/'));
        source = std::filesystem::path(named.toStdString());
        if (source.is_relative()) source = data / source;
    }
    // A second session lets the source container be attached under the same name as the rebuilt
    // one, which stays open in the form's session.
    db::DataSession from;
    // The file is looked for before attaching. Without a source the loop below appends nothing and
    // only packs and re-indexes the new tables.
    const bool haveSource = std::filesystem::exists(source / (container + ".db")) && from.attachContainer(source, container);
    const std::string alias = "gendbc_table";
    bool allDone = true;
    const int total = int(cTables.size());
    for (int i = 0; i < total; ++i) {
        const std::string table = cTables.at(i).trimmed().toLower().toStdString();
        db::DbResult done;
        db::Cursor* target = session.use(container + "." + table, alias, &done);
        if (target) {
            // A table added since the source was made is not found there, so it is skipped here
            // and stays empty without counting as a failure.
            if (haveSource && from.tableDef(container + "." + table)) {
                if (const db::Cursor* rows = from.use(container + "." + table, "gendbc_source")) {
                    target->appendFrom(*rows);
                    from.close("gendbc_source");
                }
            }
            done = target->pack();
            if (done) done = target->reindex();
            session.close(alias);
        }
        if (!done) {
            allDone = false;
            form_.messages().msgbox(QStringLiteral("W") + cTables.at(i).trimmed() + QLatin1Char(' ') +
                                    QString::fromStdString(done.message));
        }
        showProgress({i + 1, total});
    }
    session.releaseExclusive(container);
    form_.messages().msgbox(english ? QStringLiteral("SData structure update is complete") : QStringLiteral("S資料結構更新完成"));
    form_.release();
    return allDone;
}

// Empties the list without touching any table; a later pcheckdbf() fills it again through
// pTablelist, if the form gave one.
void gendbc::exitPanel() {
    cDbcname.clear();
    cTables.clear();
    form_.release();
}

}  // namespace orlex::framework
