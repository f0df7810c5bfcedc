/*
 * Turns system codes into readable text and puts context in front of an error on its way up.
 */
#include "base/TarvoErrors.h"

#include <windows.h>

#include <exception>

#include "base/TextUtils.h"

namespace tarvo {

std::string SystemErrorText(unsigned long code) {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = length ? Trim(std::string(text, length)) : "System Error.  Code: " + std::to_string(code);
    // The system allocated the buffer. After a failure the pointer is still null, which LocalFree
    // accepts.
    LocalFree(text);
    return result;
}

void RethrowWithPrefix(const std::string& prefix) {
    try {
        // Raises the current error again so that the handlers can sort it by type. The derived
        // classes must come before std::exception, which would catch them all.
        throw;
    } catch (const ESettingsError& e) {
        throw ESettingsError(prefix + e.what());
    } catch (const EInstallationError& e) {
        throw EInstallationError(prefix + e.what());
    } catch (const EConduitRegistryError& e) {
        throw EConduitRegistryError(prefix + e.what());
    } catch (const EShellLinkError& e) {
        throw EShellLinkError(prefix + e.what());
    } catch (const std::exception& e) {
        throw ETarvoError(prefix + e.what());
    }
}

}  // namespace tarvo
