// A shell link file read back through the shell's own IShellLinkA.
#pragma once

#include <windows.h>

#include <string>

namespace tarvo::test {

struct TLinkProperties {
    bool loaded = false;
    std::string path;
    std::string arguments;
    std::string workingDirectory;
    std::string description;
    WORD hotKey = 0xFFFF;
    int showCmd = -1;
    std::string iconPath;
    int iconIndex = -1;
};

// The ShowCommand field of the link file's header (offset 0x3C of the shell link
// format). Wine's link object writes it but does not read it back on load.
int ShowCommandInFile(const std::string& file);

// The link's fields; loaded is false when the file cannot be read as a link.
TLinkProperties ReadLink(const std::string& file);

}  // namespace tarvo::test
