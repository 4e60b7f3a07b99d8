// The settings the sample company's numbers and codes were made with, shipped beside its
// tables as "smpmarks.csv" (key, position, value per line: a settings mark, or the company
// name under the key "_xtitle"). Loading the sample puts them into the working folder's
// settings, so that new slips, assets and account codes continue the sample's own.
#pragma once

#include <QString>
#include <filesystem>

#include "core/common/AppState.h"
#include "core/common/Outcome.h"

namespace orlex::data {

class SampleSettings {
public:
    static constexpr const char* kFileName = "smpmarks.csv";

    // Sets the folder's sample settings in `state` and saves them to the settings file. A
    // folder without the file changes nothing; a line it cannot read fails before anything
    // is set.
    static core::Outcome apply(const std::filesystem::path& sampleFolder, core::AppState& state);
};

}  // namespace orlex::data
