// What a point-of-sale host hands the panel classes: its own state (settings strings
// apart from this program's, business date, user, run id, connection, nchoice), the
// host variables of fonts, colours and decimals, the message call titled by the host's
// English switch (mark0 97), one clock and the host identity, and the server link.
#pragma once

#include <QString>
#include <functional>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "platform/ui/UiServices.h"

namespace orlex::pos {

class ServerLink;

struct PosEnvironment {
    // The host's program-wide values: marks (its settings strings), _xtoday (the business
    // date), _xnowuser, _xsysrunid, _xtemppath, _xalias, nchoice.
    core::AppState host;
    ui::UiServices ui;
    ServerLink* server = nullptr;  // _xConnectionid; null: no server mode

    // Decimals of prices, quantities and amounts, one digit each; the price picture.
    QString cPridec = QStringLiteral("0");
    QString cQtydec = QStringLiteral("0");
    QString cAmodec = QStringLiteral("0");
    QString cPripic;
    int xMobilemark = 0;  // 1: the mobile dialogs
    // The line-kind words of English texts (attachment, discount, service charge).
    QString _xAttachname = QStringLiteral("Attach");
    QString _xDiscountname = QStringLiteral("Discount");
    QString _xService = QStringLiteral("Service");

    // Button defaults of the host.
    QString lcFont_Default_mark = QStringLiteral("0");
    QString lcFont_Default_name = QStringLiteral("Noto Sans CJK TC");
    int lnFont_Default_size = 12;
    QString lcFont_Default_String;
    int lnTmbtn_default_color = 0xE0E0E0;
    int lnTkbtn_default_color = 0xC0E0F0;
    int lnTgbtn_default_color = 0xF0F0F0;
    int lnTsmbtn_default_color = 0xE8F0E8;

    // Server waits: a pause between tries and the Tab key that gives them up (without a
    // probe a failed look-up gives up after its first try).
    std::function<void()> pauseBetweenTries;
    std::function<bool()> tabPressed;

    int msgbox(const QString& text) { return core::Messages(host, ui).msgbox(text); }
    QString getNmark(const QString& k, int n, int len) const { return host.getNmark(k, n, len); }
    bool english() const { return host.englishTexts(); }
    int priceDecimals() const { return cPridec.toInt(); }
    int quantityDecimals() const { return cQtydec.toInt(); }
    int amountDecimals() const { return cAmodec.toInt(); }
};

}  // namespace orlex::pos
