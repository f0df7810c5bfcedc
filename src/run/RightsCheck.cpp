#include "run/RightsCheck.h"

#include <windows.h>

#include <memory>

#include "run/CommandLineSwitches.h"
#include "base/UserInterface.h"

namespace tarvo {
namespace {

// Memory from AllocateAndInitializeSid must go back through FreeSid, not delete.
struct TSidDeleter {
    void operator()(PSID sid) const { FreeSid(sid); }
};
using TSid = std::unique_ptr<void, TSidDeleter>;

TSid BuiltinGroupSid(DWORD rid) {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID sid = nullptr;
    // Two subauthorities are used, the built-in domain and then rid, so DOMAIN_ALIAS_RID_ADMINS
    // (544) gives S-1-5-32-544.
    if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, rid, 0, 0, 0, 0, 0, 0, &sid))
        return nullptr;
    return TSid(sid);
}

// Either group's member may install; a question the system cannot answer
// counts as "not a member".
bool IsAdministratorOrPowerUser(PSID administrators, PSID powerUsers) {
    BOOL isAdmin = FALSE;
    BOOL isPowerUser = FALSE;
    if (!CheckTokenMembership(nullptr, administrators, &isAdmin)) isAdmin = FALSE;
    if (!CheckTokenMembership(nullptr, powerUsers, &isPowerUser)) isPowerUser = FALSE;
    return isAdmin || isPowerUser;
}

}  // namespace

bool CheckInstallRights(TUserInterface& ui, const TCommandLine& line) {
    if (line.forceAdmin) {
        ui.Show(TTextId::ForcingAdministrativeInstall);
        return true;
    }
    TSid administrators = BuiltinGroupSid(DOMAIN_ALIAS_RID_ADMINS);
    TSid powerUsers = BuiltinGroupSid(DOMAIN_ALIAS_RID_POWER_USERS);
    if (!administrators || !powerUsers) return false;
    return IsAdministratorOrPowerUser(administrators.get(), powerUsers.get());
}

}  // namespace tarvo
