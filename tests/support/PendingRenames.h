// Keeps the machine's list of replacements and deletions for the next start as
// it was: tests that schedule some take them back when they end.
#pragma once

#include <windows.h>

#include <string>

#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo::test {

// Saves a machine-wide registry value on construction and puts it back on destruction, so changes
// made in between last only as long as the object. had_ decides how: a value that was present is
// rewritten from the raw bytes in saved_, and one that was absent is deleted again. Restoring
// needs the right to write under HKEY_LOCAL_MACHINE.
class TPendingRenamesKept {
public:
    TPendingRenamesKept() {
        DWORD size = 0;
        // Without a buffer the call only reports the size, and its result tells whether the value
        // exists.
        had_ = RegGetValueA(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &size) ==
               ERROR_SUCCESS;
        if (!had_) return;
        saved_.resize(size);
        RegGetValueA(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_MULTI_SZ, nullptr, saved_.data(), &size);
        // The second call sets size to the bytes really copied, so any surplus is cut off.
        saved_.resize(size);
    }
    ~TPendingRenamesKept() {
        TRegistryKey key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_SET_VALUE, key.receive()) != ERROR_SUCCESS) return;
        if (had_)
            RegSetValueExA(key.get(), kValue, 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(saved_.data()),
                           static_cast<DWORD>(saved_.size()));
        else
            RegDeleteValueA(key.get(), kValue);
    }
    TPendingRenamesKept(const TPendingRenamesKept&) = delete;
    TPendingRenamesKept& operator=(const TPendingRenamesKept&) = delete;

    static bool Holds(const std::string& path) {
        DWORD size = 0;
        if (RegGetValueA(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &size) !=
            ERROR_SUCCESS)
            return false;
        // The list is searched as one block, with the null characters between its entries left in.
        std::string list(size, '\0');
        RegGetValueA(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_MULTI_SZ, nullptr, list.data(), &size);
        return ContainsText(list, path);
    }

private:
    static constexpr char kKey[] = "System\\CurrentControlSet\\Control\\Session Manager";
    static constexpr char kValue[] = "PendingFileRenameOperations";
    bool had_ = false;
    std::string saved_;
};

}  // namespace tarvo::test
