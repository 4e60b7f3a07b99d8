// Repairs the headers of closed table files (a 32-byte header, field descriptors, then
// fixed-length records) and memo files (block-numbered) after a crash or a copy has left
// them at odds with the file's length. Results follow the library rule: negative numbers
// are failures, 0 or positive ones success.
#pragma once

#include <QString>
#include <functional>

#include "core/common/Messages.h"
#include "platform/ui/forms/FileDialogService.h"

namespace orlex::shell {

class TableHeaderRepair {
public:
    static constexpr int kTooShort = -11;      // 64 bytes or fewer
    static constexpr int kInvalidType = -12;   // the type byte is not a table type
    static constexpr int kBadHeaderLength = -13;
    static constexpr int kNotFound = -2;
    static constexpr int kAccessDenied = -5;

    static bool isValidType(unsigned char type);

    // 0 when the record count was right; the type byte when it was corrected; negative
    // on failure.
    static int UFIXDBF(const QString& path);

    // Chooses a file when `path` is empty (`chooseFile` returns the choice, empty when
    // cancelled); with `backup` copies it to its name less four characters plus ".FIX";
    // with `display` shows each step through `messages` (may be null otherwise). Returns
    // the repairs made (0 to 2), -1 when no file was chosen, -2 when it cannot be opened.
    static int FixTable(const QString& path, bool backup, bool display, core::Messages* messages,
                        const std::function<QString()>& chooseFile = {}, bool english = false);

    // FixTable's chooser over the host's file dialog: any file, titled "選擇需要修復的表格"
    // with "表格名稱" beside the name box and the open button "選定" (English texts with
    // `english`). The service must outlive the chooser.
    static std::function<QString()> fileChooser(ui::FileDialogService& files, bool english = false);

    // Sets the memo file's next free block from its length: 0, or a negative open error
    // (kTooShort for a file shorter than its 8 header bytes, left unchanged).
    static int UFIXFPT(const QString& path);
};

}  // namespace orlex::shell
