// The report of a product's check, as Tarvo.exe /check and the native checker
// print it: every finding a line, then the counts.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

// The report of the product in folder (its settings.xml and files). The
// machine's folders are the ones base's Folders answer. Answers whether the
// product passes: no error, and with strict no warning either.
bool CheckProductSettings(const std::string& folder, std::vector<std::string>& report, bool strict = false);

}  // namespace tarvo
