/*
 * Decides whether the user may install and reads the run mode from the command line.
 * CheckInstallRights looks for the "forceadmin" override first, lets Windows outside the NT line
 * through, and otherwise builds the SIDs of two built-in groups and hands them to one of two
 * membership tests, chosen by the major Windows version. On the NT path, rights that cannot be
 * established count as missing.
 */
#include "run/RightsCheck.h"

#include <windows.h>

#include <memory>

#include "base/TarvoErrors.h"
#include "base/UserInterface.h"
#include "base/WinHandles.h"
#include "base/SystemRights.h"
#include "base/vlInstallUtilities.h"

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

using TCheckTokenMembership = BOOL(WINAPI*)(HANDLE, PSID, PBOOL);

// NT 5 and later: ask the system, looked up at run time. Without the function
// the answer is not established, which counts as "not a member".
bool IsMemberByCheckTokenMembership(PSID administrators, PSID powerUsers) {
    // check points into this library, so the handle has to outlive both calls.
    TLibraryHandle advapi(LoadSystemLibrary("advapi32.dll"));
    if (!advapi) return false;
    auto check = GetEntryPoint<TCheckTokenMembership>(advapi.get(), "CheckTokenMembership");
    if (!check) return false;
    BOOL isAdmin = FALSE;
    BOOL isPowerUser = FALSE;
    // The null token stands for the identity the calling thread runs under. Only enabled groups
    // count, so an administrator running unelevated under UAC is not a member here. Each failed
    // query resets its own flag and leaves the other answer standing.
    if (!check(nullptr, administrators, &isAdmin)) isAdmin = FALSE;
    if (!check(nullptr, powerUsers, &isPowerUser)) isPowerUser = FALSE;
    return isAdmin || isPowerUser;
}

// NT 4 and earlier: read the token's group list.
bool IsMemberByTokenGroups(PSID administrators, PSID powerUsers) {
    TKernelHandle token;
    // ERROR_NO_TOKEN only says that the thread impersonates nobody, so the process token decides
    // then.
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.receive())) {
        if (GetLastError() != ERROR_NO_TOKEN) return false;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive())) return false;
    }
    alignas(TOKEN_GROUPS) unsigned char buffer[1024];
    DWORD needed = 0;
    const BOOL read = GetTokenInformation(token.get(), TokenGroups, buffer, sizeof buffer, &needed);
    token.reset();
    if (!read) return false;
    // The SID pointers in the list point into buffer itself, so the token can be closed already,
    // but buffer must last through the loop.
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer);
    for (DWORD i = 0; i < groups->GroupCount; ++i) {
        if (EqualSid(groups->Groups[i].Sid, administrators) || EqualSid(groups->Groups[i].Sid, powerUsers)) return true;
    }
    return false;
}

}  // namespace

std::string StripSwitch(const std::string& text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '/')) return text.substr(1);
    return text;
}

std::string RunModeArgument(const std::vector<std::string>& arguments) {
    return arguments.empty() ? std::string() : StripSwitch(arguments.front());
}

bool CheckInstallRights(TUserInterface& ui, const std::vector<std::string>& arguments) {
    // Only the first argument counts, and its letter case matters: "/forceadmin" and "-forceadmin"
    // match, "/ForceAdmin" does not.
    if (RunModeArgument(arguments) == "forceadmin") {
        ui.Show(TTextId::ForcingAdministrativeInstall);
        return true;
    }
    if (!IsWindowsNT()) return true;
    TSid administrators = BuiltinGroupSid(DOMAIN_ALIAS_RID_ADMINS);
    TSid powerUsers = BuiltinGroupSid(DOMAIN_ALIAS_RID_POWER_USERS);
    if (!administrators || !powerUsers) return false;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The low byte of the low word is the major version: 0x0105 is 5.1 and gives 5.
    const DWORD majorVersion = LOBYTE(LOWORD(GetVersion()));
#pragma GCC diagnostic pop
    if (majorVersion >= 5) return IsMemberByCheckTokenMembership(administrators.get(), powerUsers.get());
    return IsMemberByTokenGroups(administrators.get(), powerUsers.get());
}

}  // namespace tarvo
