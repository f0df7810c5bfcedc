// A library registered through its own DllRegisterServer: unregistered after a
// failure, and by the removal when the library goes with the product (one that
// stays for others stays registered for them).
#include "base/Libraries.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"

namespace tarvo {
namespace {

bool NamesLibrary(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.Kind() == TRecordKind::UnRegisterDll;
}

void UnregisterLibrary(const TRecordEntry& entry, TRemovalContext& context) {
    const std::string path = entry.DllPath();
    if (context.Files.GoesWithProduct(path)) UnregisterSelfRegisteredDll(path);
}

}  // namespace

const TEntryRemoval kLibraryRemoval{TRemovalPass::Libraries, NamesLibrary, UnregisterLibrary};

namespace changes {

TChange LibraryRegistered(const std::string& path, std::function<void()> registerServer) {
    return {"register " + path,
            {TRecordEntry::UnRegisterDll(path)},
            [path] { UnregisterSelfRegisteredDll(path); },
            std::move(registerServer),
            true};
}

}  // namespace changes
}  // namespace tarvo
