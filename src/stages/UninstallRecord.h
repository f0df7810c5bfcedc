// The uninstall record: an XML text that grows while the installation runs.
#pragma once

#include <string>

namespace tarvo {

// The XML declaration and the root's open tag.
std::string UninstallRecordOpening();

}  // namespace tarvo
