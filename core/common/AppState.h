// The program-wide variables of one run and the hand-over variables between forms and
// their dialogs. One object per process, created by the main program and passed to
// whatever needs it; there is no global instance.
#pragma once

#include <QMap>
#include <QString>

#include "core/common/RightsMatrix.h"
#include "core/common/SessionSwitches.h"
#include "core/common/SettingValue.h"
#include "core/common/SettingsMarks.h"
#include "platform/report/output/ReportSettings.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::core {

// The report output reads the settings through ReportSettings.
class AppState : public report::ReportSettings {
public:
    static constexpr auto kProgramVersion = "06.00.0077";
    static constexpr auto kLibraryVersion = "03.00.0001";
    static constexpr int kDefaultFormColour = 14215660;  // red 236, green 233, blue 216

    // The working folder (absolute, "/" separators) where sysinit.ovl and the data live.
    QString workdir;
    SessionSwitches switches;

    // Settings strings and their snapshots (_xsysmark ..., _ysysmark ...).
    SettingsMarks marks;
    // Rights of the logged-in user (_xur) and the never-filled 1 x 1 array (_xurt).
    RightsMatrix _xur;
    QString _xurt;

    text::Date _xtoday;
    QString _xnowuser;
    QString _xnowpwd;     // memory only; never written to the settings file
    QString _xusername;

    // Company header.
    QString _xtitle, _xaddress, _xtel, _xfax, _xmail, _xip, _xetitle, _xeaddress1, _xeaddress2;

    QString _xtemppath;   // temporary folder as stored, ending in a separator
    QString _xalias;      // the unique name made last by tempfile
    QString _xtfile;
    text::Decimal _xformrgb;
    QString _xsyspath;
    QString _xverno;
    QString _xlibverno;
    QString _xoldverno;   // empty: the settings file never stored a version
    QString _xsysrunid;
    QString _xsysidkey;
    QString _xlogin_time;
    QString _xsethelp;
    QString _xprgver;
    QString _xlog_head;
    QString _xbkdisk;
    QString _xbkdir;
    text::Decimal _xtop1, _xleft1, _xtop2, _xleft2, _xtop3, _xleft3, _xtop4, _xleft4, _xtop5, _xleft5;
    QString _xtouchmode;
    text::Decimal _xdtgmark;
    QString _xdtglist;
    QString _xnowdtgno;
    text::Decimal _xconnectionid;
    text::Decimal _xcpymk;

    // Hand-over variables set by query windows and forms for their callers.
    QString cTradeno, cAmodec, cAmopic, cAstno, cCondno, cQtydec, cQtypic;
    QString cAstaccno;         // the transfer slip a query, browse or print window hands over
    QString cModelno;          // the entry model the model query or browse window hands over
    QString cRtradeno;         // the insurance record its query and browse windows hand over
    QString cSecno;            // the period a schedule row list hands back
    QString cPridec, cPripic;  // a print's amount decimals and mask
    // The answer of the last message box (6 yes, 7 no, 2 cancel ...).
    int nchoice = 0;

    // Variables found in the settings file that this program does not declare; kept so
    // that a save does not lose them. Keyed by lower-case name.
    QMap<QString, SettingValue> otherVariables;

    // Settings accessors on the main string, string 2 and string k.
    QString getmark(int n, int len) const override { return marks.getmark(n, len); }
    QString get2mark(int n, int len) const { return marks.get2mark(n, len); }
    QString getNmark(const QString& k, int n, int len) const { return marks.getNmark(k, n, len); }
    bool englishTexts() const override { return marks.getNmark(QStringLiteral("0"), 97, 1) == QStringLiteral("!"); }

    // Path of a file or folder in the working folder.
    QString workPath(const QString& relative) const override;
    QString workFolder() const override { return workdir; }
    text::DateFormat reportDateFormat() const override { return switches.dateFormat(); }
    // The run's amount decimals: cAmodec once a form set them, else mark 201.
    QString amountDecimals() const override { return cAmodec.isEmpty() ? getmark(201, 1) : cAmodec; }
    QString amountMask() const override { return cAmopic; }
    void clearChoice() override { nchoice = 0; }
    // The temporary folder as stored, or the one used when none is stored ("temp\\").
    QString tempPathInUse() const;
    // The temporary folder resolved against the working folder, "/" separators, ending in "/".
    QString resolvedTempPath() const;
};

}  // namespace orlex::core
