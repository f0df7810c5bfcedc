// Tarvo.exe /check [folder]: a product's settings checked before it ships.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

class TDebugLog;
class TUserInterface;

// The report of the product in folder: every finding a line, then the count.
// Answers whether there was no error.
bool CheckProductSettings(const std::string& folder, std::vector<std::string>& report);

// Reads the product's settings.xml as an installation would and changes
// nothing. The report goes to the console the program was started from (or,
// without one, to a box), and to the log when there is one. Answers the exit
// code: 0 without errors, 1 with.
int RunSettingsCheck(TUserInterface& ui, const std::string& folder, const TDebugLog& log);

}  // namespace tarvo
