// The strict check of a product before it ships: every finding of its settings
// document at once, without changing anything.
#pragma once

#include <string>
#include <vector>

#include "settings/SettingsLoader.h"
#include "settings/SettingsSchema.h"

namespace tarvo {

// Reads the document at path as an installation would (the same loader, the
// same hooks) and adds what the schema and the product's files tell: errors
// (what stops or damages an installation) and warnings (what has no effect or
// surprises), in the document's order where they concern one element.
std::vector<TSettingsFinding> CheckSettingsDocument(const std::string& path, TSettingsLoadHooks& hooks);

bool HasErrors(const std::vector<TSettingsFinding>& findings);

}  // namespace tarvo
