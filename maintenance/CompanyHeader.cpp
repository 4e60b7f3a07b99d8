/*
 * Describes the company texts as a table of caption, width and pointer to the AppState member, so
 * that callers can loop over the fields, and fits a text to a given width by its Big5 bytes.
 */
#include "maintenance/CompanyHeader.h"

#include "platform/text/Big5.h"

namespace orlex::maintenance {

const std::array<CompanyHeaderField, 9>& companyHeaderFields() {
    using S = core::AppState;
    static const std::array<CompanyHeaderField, 9> fields{{
        {"公司名稱", 60, &S::_xtitle},
        {"公司地址", 70, &S::_xaddress},
        {"英文名稱", 70, &S::_xetitle},
        {"英文地址", 70, &S::_xeaddress1},
        {"", 70, &S::_xeaddress2},
        {"公司電話", 30, &S::_xtel},
        {"傳真", 30, &S::_xfax},
        {"電子信箱", 70, &S::_xmail},
        {"公司網址 ", 70, &S::_xip},
    }};
    return fields;
}

QString fitToWidth(const QString& text, int width) {
    return QString::fromStdString(text::big5Pad(text.toStdString(), width));
}

}  // namespace orlex::maintenance
