#include "base/UserInterface.h"

#include <windows.h>

#include "base/SystemRights.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {

int TUserInterface::Show(TTextId id, std::initializer_list<std::wstring> arguments) {
    return Show(id, std::span(arguments.begin(), arguments.size()));
}

int TUserInterface::Show(TTextId id, std::span<const std::wstring> arguments) {
    return ShowBox({Text(language_, id, arguments), CaptionText(CaptionOf(id)), BoxFlagsOf(id), KindOf(id)});
}

// The product's own name in place of the engine's brand; the box's kind, not
// its caption, still tells what it means.
std::wstring TUserInterface::CaptionText(TTextId caption) const {
    const std::wstring* vendor = nullptr;
    switch (caption) {
        case TTextId::CaptionTarvo:
            vendor = &vendor_.boxes;
            break;
        case TTextId::CaptionWizard:
        case TTextId::CaptionWizardSpaced:
            vendor = &vendor_.wizard;
            break;
        default:
            break;
    }
    return vendor && !vendor->empty() ? *vendor : Text(language_, caption);
}

int TWindowsUserInterface::ShowBox(const TMessageBox& box) {
    return MessageBoxW(OwnerWindow(), box.text.c_str(), box.caption.c_str(), box.flags);
}

void TWindowsUserInterface::RestartSystem() {
    // Windows refuses ExitWindowsEx to a process without this privilege enabled, so it comes
    // first.
    EnablePrivilege("SeShutdownPrivilege", true);
    // EWX_REBOOT | EWX_FORCE; a refused restart is not reported.
    ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
}

}  // namespace tarvo
