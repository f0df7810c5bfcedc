/*
 * Reads a shortcut file back into plain values through the shell's own link object, except the
 * show command, which is taken from the file's bytes. COM must already be initialised on the
 * calling thread, or the result comes back with loaded unset.
 */
#include "support/LinkReading.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "support/TestSupport.h"

namespace tarvo::test {

int ShowCommandInFile(const std::string& file) {
    const std::string bytes = ReadFile(file);
    if (bytes.size() < 0x40) return -1;
    int value = 0;
    // Goes from the highest byte down, as the value is stored little-endian: 07 00 00 00 gives 7.
    // The last byte read is at 0x3F, hence the size check.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[0x3C + i]);
    return value;
}

TLinkProperties ReadLink(const std::string& file) {
    TLinkProperties result;
    TComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.receiveVoid())))
        return result;
    TComPtr<IPersistFile> persist;
    link->QueryInterface(IID_IPersistFile, persist.receiveVoid());
    if (persist->Load(ToWide(file).c_str(), STGM_READ) != S_OK) return result;
    result.loaded = true;
    char text[1024] = {};
    link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH);
    result.path = text;
    // Emptied before each call, so that a getter that writes nothing does not repeat the previous
    // value.
    text[0] = 0;
    link->GetArguments(text, sizeof text);
    result.arguments = text;
    text[0] = 0;
    link->GetWorkingDirectory(text, sizeof text);
    result.workingDirectory = text;
    text[0] = 0;
    link->GetDescription(text, sizeof text);
    result.description = text;
    link->GetHotkey(&result.hotKey);
    result.showCmd = ShowCommandInFile(file);
    text[0] = 0;
    link->GetIconLocation(text, sizeof text, &result.iconIndex);
    result.iconPath = text;
    return result;
}

}  // namespace tarvo::test
