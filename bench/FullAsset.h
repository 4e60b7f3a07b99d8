// Assets as a company's register holds them: every field of `asset` filled (texts to
// their width in Chinese names, codes and picture paths, memos of a few lines), about
// 2 KB a row. A benchmark gives the fields its own checks rely on; the rest come from here.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace orlex::bench {

namespace fullasset {

inline const char* const kWords[] = {"辦公", "電腦", "主機", "雷射", "印表", "冷氣", "公務", "會議",
                                     "投影", "影印", "鐵櫃", "筆記", "伺服", "交換", "監視", "沙發"};

// Chinese words (two Big5 bytes a character) after the row's number, to `width` bytes.
inline std::string chineseText(int width, long row) {
    std::string out = std::to_string(row);
    int used = int(out.size());
    for (long k = row; used + 4 <= width; ++k, used += 4) out += kWords[k % 16];
    return out;
}

// A code of letters and the row's number, `width` characters.
inline std::string codeText(const std::string& field, int width, long row) {
    std::string out = std::string(1, char('A' + field.size() % 26)) + std::to_string(row);
    while (int(out.size()) < width) out += char('a' + (out.size() + std::size_t(row)) % 26);
    out.resize(std::size_t(width));
    return out;
}

inline bool isWords(const std::string& n) {
    return n.find("name") != std::string::npos || n == "inplace" || n == "satellite" || n == "confrem" || n == "mstyle" ||
           n == "astspec" || n == "unit";
}

}  // namespace fullasset

// The value of field `f` of asset row `row` when the benchmark gives none.
inline db::Value fullAssetValue(const db::FieldDef& f, long row) {
    using namespace fullasset;
    switch (f.type) {
    case db::FieldType::Character:
        if (f.name.rfind("picpath", 0) == 0) {
            std::string path = "//server/pictures/assets/" + std::to_string(row) + "/" + f.name + "/";
            while (int(path.size()) + 12 < f.width) path += "photo-set/";
            return db::Value::character(path + "front.jpg");
        }
        return db::Value::character(isWords(f.name) ? chineseText(f.width, row) : codeText(f.name, f.width, row));
    case db::FieldType::Numeric: {
        const int digits = std::clamp(f.width - (f.decimals > 0 ? f.decimals + 1 : 0) - 1, 1, 7);
        long long top = 1;
        for (int k = 0; k < digits; ++k) top *= 10;
        return db::Value::numeric(text::Decimal::fromScaled((row * 7919 + 13) % top, 0));
    }
    case db::FieldType::Date: return db::Value::date(*text::Date::make(2015 + int(row % 10), 1 + int(row % 12), 1 + int(row % 28)));
    case db::FieldType::Memo: return db::Value::memo("說明：" + fullasset::chineseText(240, row));
    case db::FieldType::Logical: return db::Value::logical(false);
    case db::FieldType::Integer: return db::Value::integer(0);
    }
    return {};
}

// Fills `values` with the given fields of asset row `row`, in the order they were named.
using GivenAssetFields = std::function<void(long row, std::vector<db::Value>& values)>;

// Inserts `rows` assets with every field filled; the fields named in `given` take the
// values `fill` gives, the others fullAssetValue.
inline db::WriteCount insertFullAssets(db::DataSession& session, long rows, const std::vector<std::string>& given,
                                       const GivenAssetFields& fill) {
    const std::vector<db::FieldDef> fields = session.tableDef("asset")->fields;
    std::vector<std::string> names;
    std::vector<int> givenAt;  // per field: its place among the given values, -1 when not given
    for (const db::FieldDef& f : fields) {
        names.push_back(f.name);
        const auto at = std::find(given.begin(), given.end(), f.name);
        givenAt.push_back(at == given.end() ? -1 : int(at - given.begin()));
    }
    long next = 0;
    std::vector<db::Value> values;
    return db::insertRows(session, "asset", names, [&](std::vector<db::Value>& row) {
        if (next >= rows) return false;
        values.assign(given.size(), {});
        if (fill) fill(next, values);
        row.clear();
        for (std::size_t k = 0; k < fields.size(); ++k)
            row.push_back(givenAt[k] >= 0 ? values[std::size_t(givenAt[k])] : fullAssetValue(fields[k], next));
        ++next;
        return true;
    });
}

}  // namespace orlex::bench
