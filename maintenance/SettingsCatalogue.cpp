/*
 * Ties each setting on the pages to its place in the marks by key, position and width, with a kind
 * that decides how the stored characters are shown and written back. shownValue and storedValue
 * translate one value by that kind, and applySettings writes a whole list, matching values to
 * items by index. The order in build() is therefore shared with whoever collects the values. Both
 * catalogues are built on first use and kept from then on.
 */
#include "maintenance/SettingsCatalogue.h"

namespace orlex::maintenance {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QStringList opts(std::initializer_list<const char*> captions) {
    QStringList out;
    for (const char* c : captions) out << u(c);
    return out;
}

// One character is stored, the zero-based index of the chosen caption, so a list can hold ten
// captions at most.
SettingItem option(int page, int row, const char* caption, const QString& key, int position,
                   std::initializer_list<const char*> captions) {
    return {page, row, u(caption), key, position, 1, SettingKind::Option, opts(captions)};
}
SettingItem text(int page, int row, const char* caption, const QString& key, int position, int width) {
    return {page, row, u(caption), key, position, width, SettingKind::Text, {}};
}
SettingItem check(int page, int row, const char* caption, const QString& key, int position) {
    return {page, row, u(caption), key, position, 1, SettingKind::Check, {}};
}

const QString kMain;
const QString kTwo = QStringLiteral("2");
const QString kFour = QStringLiteral("4");

std::vector<SettingItem> build() {
    std::vector<SettingItem> items;
    // The order of the captions decides the meaning of the stored digit: "0" is 否 with noYes but 是
    // with yesNo. Exchanging the two would invert marks already saved.
    const auto noYes = {"否", "是"};
    const auto yesNo = {"是", "否"};
    const auto link = {"獨   立", "連  結"};
    // Page 1: system settings.
    items.push_back(option(1, 1, "[01]日期型態", kMain, 31, {"台灣年", "月日年", "年月日", "日月年"}));
    items.push_back(option(1, 2, "[02]密碼檢查", kMain, 40, {"不使用", "啟動密碼"}));
    items.push_back({1, 5, u("[05]金額小數"), kMain, 201, 1, SettingKind::Spin, {}});
    items.push_back(option(1, 6, "[06]折舊攤提方式", kMain, 202, {"平均法", "定率法", "自定"}));
    items.push_back(option(1, 7, "[07]採平均法月分攤不足月時,第一期依實際天數分攤", kTwo, 53, noYes));
    items.push_back(text(1, 8, "[08]整批代入預留筆數", kMain, 203, 2));
    items.push_back(option(1, 9, "[09]現值為零,是否自動轉為無帳資產", kMain, 312, noYes));
    // Under this key the ranges adjoin: 1 is the switch, 2 to 26 the path, 27 the second switch,
    // 28 to 52 its path, then 53 and 54. A wider path would run over the next mark.
    items.push_back(option(1, 10, "1.會計總帳連結", kTwo, 1, link));
    items.push_back(text(1, 10, "2.會計總帳路徑", kTwo, 2, 25));
    items.push_back(option(1, 10, "3.進銷存連結", kTwo, 27, link));
    items.push_back(text(1, 10, "4.進銷存路徑", kTwo, 28, 25));
    items.push_back(option(1, 11, "[11]資產增加單新增時,資產名稱是否預設", kTwo, 54, {"否", "資產類別名稱/分類名稱"}));
    items.push_back(option(1, 12, "[12]攤提作業已折期數是否可以修改", kMain, 338, noYes));
    items.push_back(option(1, 13, "[13]盤點作業是否驗證提示單據保管人", kMain, 347, noYes));
    items.push_back(option(1, 14, "[14]會計科目限制輸入格式  xxxx-xxx", kMain, 348, yesNo));
    items.push_back(option(1, 15, "[15]資產增加單累計折舊是否可修改", kMain, 349, noYes));

    // Page 2: numbering mode and leading character of every document kind.
    items.push_back(option(2, 1, "[01]資產編號", kMain, 300,
                           {"流水號", "自定", "分類代號+流水號", "字母+資產類別-流水號(6碼)", "資產類別+流水號(5碼)",
                            "資產類別+字母(自行輸入)+分類代號+流水號", "分類代號+流水號(四碼)",
                            "分類代號+  -  +流水號(四碼)"}));
    items.push_back(text(2, 1, "起始字元", kMain, 301, 1));
    items.push_back(option(2, 1, ",(資產類別)", kMain, 350, {"4碼", "5碼"}));
    struct Slip { const char* caption; int mode; };
    const Slip slips[] = {{"[02]減損單號", 302}, {"[03]增減單號", 304}, {"[04]轉移單號", 306},
                          {"[05]異動單號", 308}, {"[06]提列折舊單號", 310}, {"[07]資產借出單號", 314},
                          {"[08]資產歸還單號", 316}, {"[09]資產保險單號", 318}, {"[10]資產維修單號", 320},
                          {"[11]資產盤點單號", 322}};
    int row = 2;
    for (const Slip& slip : slips) {
        items.push_back(option(2, row, slip.caption, kMain, slip.mode, {"流水號", "自定"}));
        // The leading character sits right after its mode, for example 303 after 302, which is why
        // the modes in the list go up in steps of at least two.
        items.push_back(text(2, row, "起始字元", kMain, slip.mode + 1, 1));
        ++row;
    }
    items.push_back(option(2, 12, "[12]轉帳單號", kMain, 340, {"流水號", "自定", "年月日", "年月"}));
    items.push_back(text(2, 12, "起始字元", kMain, 341, 1));
    items.push_back(option(2, 13, "[13]分錄代號", kMain, 345, {"流水號", "自定"}));

    // Page 3: scanner file layout.
    items.push_back(check(3, 1, "資產編號", kMain, 330));
    items.push_back(text(3, 1, "起始位置", kMain, 324, 3));
    items.push_back(text(3, 1, "擷取字元個數", kMain, 327, 3));
    items.push_back(check(3, 2, "數\u3000\u3000量", kMain, 337));
    items.push_back(text(3, 2, "起始位置", kMain, 331, 3));
    items.push_back(text(3, 2, "擷取字元個數", kMain, 334, 3));
    items.push_back(option(3, 3, "[02]匯入數量", kMain, 339, {"依匯入數量", "預設1"}));

    // Page 4: user fields C1..C10 (C5..C10 hidden, written back as loaded).
    for (int n = 1; n <= 10; ++n) {
        const QString caption = QStringLiteral("自定(C%1)").arg(n);
        // Each field takes nine characters, eight of text and one flag: C3 has its text from 19
        // and its flag at 27, C10 from 82 and at 90.
        const int position = 1 + (n - 1) * 9;
        const bool hidden = n > 4;
        items.push_back({4, n, caption, kFour, position, 8, SettingKind::Text, {}, hidden});
        // A hidden field uses Flag because Check would turn any digit but "1" into "0" on saving.
        items.push_back({4, n, caption, kFour, position + 8, 1, hidden ? SettingKind::Flag : SettingKind::Check, {}, hidden});
    }

    // Page 5: voucher transfer.
    items.push_back(option(5, 1, "[01]傳票號碼", kMain, 342,
                           {"年月+流水號", "年月日+流水", "西元年月日+流水(2碼)", "年月日+流水(4碼)"}));
    items.push_back(option(5, 2, "[02]傳票日期", kMain, 343, {"依輸入日期", "依攤提日"}));
    items.push_back(option(5, 3, "[03]傳票處理是否顯示公司別", kMain, 344, yesNo));
    items.push_back(option(5, 4, "[04]轉入方式", kMain, 346, {"臨時", "實際"}));
    return items;
}

bool isDigit(const QString& stored) { return stored.size() == 1 && stored.at(0) >= QLatin1Char('0') && stored.at(0) <= QLatin1Char('9'); }

}  // namespace

// Building on the first call lets the key constants above be initialised first, provided that no
// static initialiser of another source calls this.
const std::vector<SettingItem>& settingsCatalogue() {
    static const std::vector<SettingItem> items = build();
    return items;
}

const std::vector<CounterItem>& counterCatalogue() {
    static const std::vector<CounterItem> counters = [] {
        const QString as = QStringLiteral("asseqno");
        const char* fields[] = {"astno",   "dessetno", "asidprino", "astranno",  "asmoveno", "asdepno",
                                "broutno", "bkinno",   "riskseqno", "asfixno",   "chkasno",  "astaseqno"};
        std::vector<CounterItem> out;
        int row = 1;
        for (const char* f : fields) out.push_back({row++, as, QString::fromLatin1(f)});
        // The loop numbers its twelve fields 1 to 12, so this 13 has to move when a field is added
        // there.
        out.push_back({13, QStringLiteral("tseqno"), QStringLiteral("modelno")});
        return out;
    }();
    return counters;
}

// Options are shown counting from 1 and stored counting from 0: "2" is shown as 3 and stored as
// "2" again. An empty or non-digit mark shows the first option.
int shownOption(const QString& stored) { return isDigit(stored) ? stored.at(0).digitValue() + 1 : 1; }
// The result is one digit whatever comes in: 0 and below give "0", 10 gives "9", and 11 wraps
// round to "0".
QString storedOption(int option) { return QString::number(std::max(0, option - 1) % 10); }
bool shownCheck(const QString& stored) { return stored == QStringLiteral("1"); }
QString storedCheck(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }
// Always exactly `width` characters, so a shorter text blanks out the rest of the old value and a
// longer one cannot spill into the next mark: "AB" at width 4 becomes "AB" and two blanks.
QString storedText(const QString& typed, int width) { return typed.trimmed().leftJustified(width, QLatin1Char(' '), true); }
int shownSpin(const QString& stored) { return isDigit(stored) ? stored.at(0).digitValue() : 0; }
QString storedSpin(int value) { return QString::number(std::clamp(value, 0, 9)); }
QString storedFlag(const QString& loaded) { return isDigit(loaded) ? loaded : QStringLiteral("0"); }

QString shownValue(const SettingItem& item, const core::SettingsMarks& marks) {
    const QString stored = marks.getNmark(item.key, item.position, item.width);
    switch (item.kind) {
    case SettingKind::Option: return QString::number(shownOption(stored));
    case SettingKind::Check: return storedCheck(shownCheck(stored));
    case SettingKind::Spin: return QString::number(shownSpin(stored));
    case SettingKind::Flag: return stored;
    case SettingKind::Text:
        // A path mark of 25 zeros is shown as a default folder. Only the shown text differs; the
        // mark itself changes when the settings are applied.
        if (item.key == kTwo && (item.position == 2 || item.position == 28) && stored == QString(25, QLatin1Char('0')))
            return item.position == 2 ? QStringLiteral("..\\telma\\data   ") : QStringLiteral("..\\sorba\\data   ");
        return stored;
    }
    return stored;
}

// The reverse of shownValue. Option and spin values arrive as decimal text, and text that is no
// number reads as 0, giving the first option or "0".
QString storedValue(const SettingItem& item, const QString& value) {
    switch (item.kind) {
    case SettingKind::Option: return storedOption(value.toInt());
    case SettingKind::Check: return storedCheck(value == QStringLiteral("1"));
    case SettingKind::Spin: return storedSpin(value.toInt());
    case SettingKind::Flag: return storedFlag(value);
    case SettingKind::Text: return storedText(value, item.width);
    }
    return value;
}

// `values` must follow the catalogue's order, hidden items included, since a left-out entry would
// shift all later ones onto the wrong marks. A shorter list leaves the remaining marks untouched,
// and surplus values are ignored.
void applySettings(core::SettingsMarks& marks, const QStringList& values) {
    const auto& items = settingsCatalogue();
    for (std::size_t i = 0; i < items.size() && i < std::size_t(values.size()); ++i) {
        QString stored = storedValue(items[i], values[int(i)]);
        // Compared after conversion, in the stored two-character form. Position numbers repeat
        // between keys, so the key is tested as well.
        if (items[i].key.isEmpty() && items[i].position == 203 && stored == QStringLiteral("00")) stored = QStringLiteral("20");
        marks.setMark(items[i].key, items[i].position, stored);
    }
}

// Blank stays empty, as a lone "\" would mean the root folder. "C:\tmp" gains a closing "\", and a
// folder that already ends in one is kept as it is.
QString storedTempPath(const QString& typed) {
    const QString folder = typed.trimmed();
    if (folder.isEmpty()) return {};
    return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}

// Exactly 30 characters for display: a longer path is cut and a shorter one padded, while the
// stored path keeps its length.
QString shownTempPath(const QString& stored) { return stored.left(30).leftJustified(30); }

}  // namespace orlex::maintenance
