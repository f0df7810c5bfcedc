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

std::wstring TUserInterface::CaptionText(TTextId caption) const {
    const bool wizard = caption == TTextId::CaptionWizard || caption == TTextId::CaptionWizardSpaced;
    if (caption == TTextId::CaptionTarvo && !vendor_.boxes.empty()) return vendor_.boxes;
    if (wizard && !vendor_.wizard.empty()) return vendor_.wizard;
    return Text(language_, caption);
}

int TWindowsUserInterface::ShowBox(const TMessageBox& box) {
    return MessageBoxW(OwnerWindow(), box.text.c_str(), box.caption.c_str(), box.flags);
}

void TWindowsUserInterface::RestartSystem() {
    EnablePrivilege("SeShutdownPrivilege", true);
    // EWX_REBOOT | EWX_FORCE; a refused restart is not reported.
    ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
}

}  // namespace tarvo
