#include "wizard/FolderCheck.h"

#include <array>
#include <string_view>

#include "base/TextUtils.h"

namespace tarvo {
namespace {

constexpr char kRefusedChars[] = "/:*?\"<>|";

// Device names that Windows reserves in every folder, with any extension.
bool IsReservedName(std::string_view name) {
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    base = UpperCase(base);
    static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    for (auto device : kDevices)
        if (base == device) return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' &&
           base[3] <= '9';
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of the root: "C:\" or "\\server\share\"; 0 when the path has none.
size_t RootLength(const std::string& path) {
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && path[2] == '\\') return 3;
    if (!path.starts_with("\\\\")) return 0;
    const size_t server = path.find('\\', 2);
    if (server == std::string::npos || server == 2) return 0;
    const size_t share = path.find('\\', server + 1);
    if (share == server + 1) return 0;
    return share == std::string::npos ? path.size() : share + 1;
}

const char* NameProblem(std::string_view name) {
    for (unsigned char c : name) {
        if (c < 32 || std::string_view(kRefusedChars).find(static_cast<char>(c)) != std::string_view::npos)
            return "A folder name cannot contain any of these characters: / : * ? \" < > |";
    }
    if (name.back() == '.' || name.back() == ' ') return "A folder name cannot end with a dot or a blank.";
    if (IsReservedName(name))
        return "A folder name cannot be a name that Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, "
               "LPT1 to LPT9), with or without an extension.";
    return nullptr;
}

}  // namespace

std::string FolderFormProblem(const std::string& path) {
    const size_t root = RootLength(path);
    if (root == 0)
        return "Please enter a full path that starts with a drive or a network share, for example C:\\Palm\\Tools.";
    size_t start = root;
    while (start < path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            if (const char* problem = NameProblem(std::string_view(path).substr(start, end - start))) return problem;
        }
        start = end + 1;
    }
    return "";
}

}  // namespace tarvo
