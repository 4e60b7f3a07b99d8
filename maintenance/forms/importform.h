// The field-mapped import windows "資產資料匯入" (assetin, into asset) and
// "廠商基本資料匯入" (supin, into sup): one form, configured per instance. The file kind,
// the path with "瀏覽", the existing-key mode, the twenty-row field map (row 1 the key,
// fixed), "匯入" and close. An import reads the file in one pass and writes in one
// transaction, the status window showing how far each has come; Esc stops either, and
// like a file that cannot be read or a number too large for its field, writes nothing.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"
#include "maintenance/ImportRules.h"

namespace orlex::maintenance {

struct ImportTarget {
    QString window;           // "assetin" / "supin"
    QString caption;
    std::string table;        // "asset" / "sup"
    QString noSuchField;      // the message for a name that is no field of the table
    static const ImportTarget& assets();
    static const ImportTarget& suppliers();
};

// The file the user picks in the platform's open dialog (any file; "請選擇欲匯入之資料檔",
// "開啟"): empty when cancelled; nullopt when the program has no file dialog.
std::optional<QString> chooseImportFile(framework::stdforms& form, const QString& caption);

class importform final : public framework::stdforms {
    Q_OBJECT
public:
    importform(const framework::FormEnvironment& environment, const ImportTarget& target);

    static constexpr int kMapRows = 20;
    struct MapRow {
        QLineEdit* name = nullptr;
        QLineEdit* type = nullptr;
        QLineEdit* length = nullptr;
        QLineEdit* decimals = nullptr;
    };

    framework::opkey* Opkey1 = nullptr;  // 標準型態: TXT, CSV, XLS
    framework::getkey* Getkey1 = nullptr;  // 匯入檔案名稱
    framework::scmdbtn* Browsebtn = nullptr;
    framework::opkey* Opkey2 = nullptr;  // 重新更新方式: 忽略, 取代
    std::array<MapRow, kMapRows> map{};
    QPushButton* Importbtn = nullptr;
    QPushButton* Closebtn = nullptr;

    const ImportTarget& target() const { return target_; }
    // Checks the name typed into map row `row` (0-based, 1 to 19): fills type, length and
    // decimals, or refuses with the instance's message; true when accepted.
    bool acceptName(int row);
    void browse();
    // One import; true when it wrote.
    bool import();

protected:
    void createMembers() override;
    void initFirstForm() override;

private:
    const ImportTarget& target_;
    std::vector<ImportField> structure_;
};

}  // namespace orlex::maintenance
