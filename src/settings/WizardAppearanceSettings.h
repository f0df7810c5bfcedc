// The vendor's look of the wizard: its title, its two pictures and the caption
// of the engine's own boxes, each optional.
#pragma once

#include <string>

#include "settings/SettingsLoader.h"
#include "xml/XmlDocument.h"

namespace tarvo {

// Why the bytes are no picture the wizard can show (a Windows bitmap); empty
// when they are one.
std::string BitmapProblem(const std::string& bytes);

// Why a picture the settings name cannot be shown (outside the product's
// folder, missing, not a bitmap); empty when it can. element names the setting.
std::string PictureFileProblem(const std::string& element, const std::string& name, TSettingsLoadHooks& hooks);

// Reads wizardAppearance; raises ESettingsError for a picture that cannot be shown.
void ReadWizardAppearance(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks);

}  // namespace tarvo
