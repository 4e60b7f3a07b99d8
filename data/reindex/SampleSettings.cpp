// Reading and applying the sample company's settings.
#include "data/reindex/SampleSettings.h"

#include <QFile>
#include <QStringList>
#include <vector>

#include "core/common/SettingsMarks.h"
#include "core/common/SettingsStore.h"

namespace orlex::data {

namespace {

// Parses the whole file into a list of these entries, then applies the list to the state and saves
// it. Keeping the two passes apart is what lets a bad line fail with the state still unchanged.
struct Line {
    QString key;
    int position = 0;
    QString value;
};

}  // namespace

core::Outcome SampleSettings::apply(const std::filesystem::path& sampleFolder, core::AppState& state) {
    QFile file(QString::fromStdString((sampleFolder / kFileName).string()));
    if (!file.exists()) return core::Outcome::success();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return core::Outcome::failure(core::Outcome::Code::Failed, QStringLiteral("無法讀取 ") + QLatin1String(kFileName));
    std::vector<Line> lines;
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype n = 1; n < rows.size(); ++n) {  // the first row names the columns
        const QString row = rows[n].trimmed();
        if (row.isEmpty()) continue;
        const QStringList cells = row.split(QLatin1Char(','));
        bool number = false;
        // `number` turns true only with exactly three cells and a numeric middle one, so cells[2]
        // below exists. A company name containing a comma makes four cells and is refused.
        const int position = cells.size() == 3 ? cells[1].trimmed().toInt(&number) : 0;
        const QString key = cells.value(0).trimmed();
        const bool title = key == QStringLiteral("_xtitle");
        const bool markKey = key.size() <= 1;  // "" the main string, "2" string 2 and so on
        // A mark such as "2,5,X" needs a position from 1 to kLength; "12,1,X" fails on its
        // two-character key. The title's position must be a number too, but its range is not
        // checked.
        if (!number || (!title && (!markKey || position < 1 || position > core::SettingsMarks::kLength)))
            return core::Outcome::failure(core::Outcome::Code::Failed,
                                          QLatin1String(kFileName) + QStringLiteral(" 第 %1 行無法讀取").arg(n + 1));
        lines.push_back({key, position, cells[2].trimmed()});
    }
    state.marks.normalise();  // every string at its full length before positions are set
    for (const Line& line : lines) {
        if (line.key == QStringLiteral("_xtitle")) {
            state._xtitle = line.value;
        } else {
            state.marks.setMark(line.key, line.position, line.value);
        }
    }
    // The state is already changed at this point; the save's own outcome becomes the result.
    return core::SettingsStore::save(state);
}

}  // namespace orlex::data
