#include "wizardwindow/FolderBrowser.h"

#include <objbase.h>
#include <shlobj.h>

#include <memory>

#include "base/TextUtils.h"

namespace tarvo {
namespace {

struct TShellMemoryFree {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};
using TItemIdList = std::unique_ptr<ITEMIDLIST, TShellMemoryFree>;

int CALLBACK SelectStartFolder(HWND browser, UINT message, LPARAM, LPARAM startFolder) {
    const auto* start = reinterpret_cast<const std::wstring*>(startFolder);
    if (message == BFFM_INITIALIZED && !start->empty())
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(start->c_str()));
    return 0;
}

}  // namespace

std::string BrowseForFolder(HWND owner, const std::string& title, const std::string& startFolder) {
    const std::wstring wideTitle = Utf8ToWide(title);
    const std::wstring start = Utf8ToWide(startFolder);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = wideTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = SelectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(&start);
    const TItemIdList chosen(SHBrowseForFolderW(&info));
    if (!chosen) return "";
    wchar_t path[MAX_PATH] = {};
    return SHGetPathFromIDListW(chosen.get(), path) ? WideToUtf8(path) : std::string();
}

}  // namespace tarvo
