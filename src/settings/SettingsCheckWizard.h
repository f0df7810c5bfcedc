// What the strict check finds in the texts and the program the wizard shows:
// the vendor's translations and the program the final page offers to start.
#pragma once

#include <vector>

#include "settings/SettingsLoader.h"
#include "settings/SettingsSchema.h"

namespace tarvo {

// Translations without a language or after another into the same one, and
// translated message files the product lacks.
std::vector<TSettingsFinding> CheckTranslations(const TXmlNode& root, TSettingsLoadHooks& hooks);

// A launchAfterInstallation whose file cannot be started after the installation.
std::vector<TSettingsFinding> CheckLaunchAfterInstallation(const TXmlNode& root);

}  // namespace tarvo
