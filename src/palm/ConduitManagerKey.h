// Where the Conduit Manager keeps a conduit's entry in the registry.
#pragma once

#include <string>

#include "palm/PalmBinding.h"

namespace tarvo {

// Kinds for FindConduitKey.
constexpr int kNativeConduit = 0;
constexpr int kJavaConduit = 1;
constexpr int kComConduit = 2;

// The key (below HKEY_CURRENT_USER) under which the Conduit Manager keeps its
// entries, as the install aide's string resource names it; empty when the
// install aide is not bound.
std::string ConduitManagerBaseKey(const TPalmBinding& palm);
// The entry below baseKey that holds the conduit; empty when there is none.
std::string FindConduitKey(const std::string& baseKey, const std::string& fileName, int kind);

}  // namespace tarvo
