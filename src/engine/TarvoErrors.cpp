/*
 * Puts a prefix before the message of the exception being handled and throws it on under its
 * listed type, or as ETarvoError for other standard exceptions.
 */
#include "engine/TarvoErrors.h"

#include <exception>

namespace tarvo {

void RethrowWithPrefix(const std::string& prefix) {
    try {
        // Raises the current exception again to sort it by type; outside a catch block this would
        // end the program.
        throw;
    } catch (const ESettingsError& e) {
        throw ESettingsError(prefix + e.what());
    } catch (const EXMLEngineError& e) {
        throw EXMLEngineError(prefix + e.what());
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
