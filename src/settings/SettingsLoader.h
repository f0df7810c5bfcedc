// Reading settings.xml into the settings model.
#pragma once

#include <string>

#include "base/Languages.h"
#include "settings/PathMacros.h"
#include "settings/SettingsModel.h"

namespace tarvo {

// What the loader needs from the run while it reads.
class TSettingsLoadHooks {
public:
    virtual ~TSettingsLoadHooks() = default;
    // genDebugLog is on: the log starts before the rest of the document is read.
    virtual void StartDebugLog() = 0;
    // The values for defaultPCInstallationPath's macros.
    virtual TMacroEnvironment& LoadMacroEnvironment() = 0;
    // Where a file the settings name lies (relative names: beside the engine).
    virtual std::string ProductFile(const std::string& fileName) = 0;
    // The folder the product's files lie in; every fileName must stay inside it.
    virtual std::string ProductDirectory() = 0;
    // The run's language: it picks the vendor's translations of shown texts.
    virtual TLanguage Language() = 0;
};

// Raises ESettingsError: where a document that is not well-formed breaks, or
// "Error in Installation Settings: " before the reason, which names the line,
// the column and the path of the element it concerns. A hook that has ended the
// run (ERunEnded, with the reason to tell) ends the load as it is.
void LoadSettingsDocument(const std::string& path, TSettingsModel& settings, TSettingsLoadHooks& hooks);

}  // namespace tarvo
