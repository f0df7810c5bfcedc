// The Conduit Manager's registrations: one Application<N> key per creator ID
// below the Conduit Manager key, and the registered notifiers.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo::standin {

int32_t InstallCreator(const char* creatorId, int32_t conduitType);
int32_t SetCreatorString(const char* creatorId, const char* valueName, const char* value);
int32_t SetCreatorNumber(const char* creatorId, const char* valueName, int32_t value);
int32_t RemoveCreator(const char* creatorId);
// The full key (below HKEY_CURRENT_USER) of the creator's entry; empty when unknown.
std::string FindCreatorKey(const std::string& creatorId);

int32_t RegisterNotifier(const char* path);
int32_t FindNotifier(const char* path);
int32_t UnregisterNotifier(const char* path);

}  // namespace tarvo::standin
