// The feature page's popup menus, made from their models with their pictures.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "wizard/WizardTreeWindow.h"

namespace tarvo {
namespace {

// One picture of the list as a bitmap of its own, on the menu's colour, for a menu item.
TGdiObject MenuPicture(HIMAGELIST images, int index) {
    int width = 0, height = 0;
    if (!images || index < 0 || !ImageList_GetIconSize(images, &width, &height)) return {};
    TWindowDc screen(nullptr);
    TGdiObject bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    TMemoryDc dc(CreateCompatibleDC(screen.get()));
    if (!bitmap || !dc) return {};
    TSelectedObject selected(dc.get(), bitmap.get());
    RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, GetSysColorBrush(COLOR_MENU));
    ImageList_Draw(images, index, dc.get(), 0, 0, ILD_NORMAL);
    return bitmap;
}

}  // namespace

int TrackModelPopup(HWND owner, const TPopupMenu& model, HIMAGELIST images, POINT at) {
    TMenu menu(CreatePopupMenu());
    if (!menu) return -1;
    std::vector<TGdiObject> pictures;  // live until the menu is gone
    for (size_t i = 0; i < model.Items.size(); ++i) {
        const TMenuItem& item = model.Items[i];
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        if (item.Separator) {
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
        } else {
            pictures.push_back(MenuPicture(images, item.ImageIndex));
            info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP;
            info.wID = static_cast<UINT>(i) + 1;  // 0 means nothing chosen
            info.dwTypeData = const_cast<char*>(item.Caption.c_str());
            info.fState = item.Enabled ? MFS_ENABLED : MFS_DISABLED;
            info.hbmpItem = static_cast<HBITMAP>(pictures.back().get());
        }
        InsertMenuItemA(menu.get(), static_cast<UINT>(i), TRUE, &info);
    }
    const int chosen = static_cast<int>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN |
                                                                        TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                       at.x, at.y, 0, owner, nullptr));
    return chosen - 1;
}

}  // namespace tarvo
