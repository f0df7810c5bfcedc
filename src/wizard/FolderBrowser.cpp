/*
 * Shows the shell's folder dialog and turns the choice into a path, empty when the person cancels
 * or the item has no file system path. The start folder reaches the callback as a plain pointer,
 * which holds because the modal dialog ends before the caller's string can go.
 */
#include "wizard/FolderBrowser.h"

#include <objbase.h>
#include <shlobj.h>

#include <memory>

namespace tarvo {
namespace {

// The shell allocates item lists with the COM task allocator, so delete would be wrong for them.
struct TShellMemoryFree {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};
using TItemIdList = std::unique_ptr<ITEMIDLIST, TShellMemoryFree>;

int CALLBACK SelectStartFolder(HWND browser, UINT message, LPARAM, LPARAM startFolder) {
    const auto* start = reinterpret_cast<const std::string*>(startFolder);
    // A selection can be set only once the dialog has its windows; TRUE marks the argument as a
    // path string, not an item list.
    if (message == BFFM_INITIALIZED && !start->empty())
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(start->c_str()));
    return 0;
}

}  // namespace

std::string BrowseForFolder(HWND owner, const std::string& title, const std::string& startFolder) {
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = SelectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(&startFolder);
    const TItemIdList chosen(SHBrowseForFolderA(&info));
    if (!chosen) return "";
    char path[MAX_PATH] = {};
    return SHGetPathFromIDListA(chosen.get(), path) ? std::string(path) : std::string();
}

}  // namespace tarvo
