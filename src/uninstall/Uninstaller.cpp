// Uninstall: removes an installed product by its uninstall document, one kind of
// entry after the other, then releases the engine copy and tells the outcome.
#include <windows.h>

#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "base/TextUtils.h"
#include "palm/PalmDesktopApi.h"
#include "base/vlInstallUtilities.h"
#include "uninstall/RemovalDocument.h"
#include "uninstall/RemovalSteps.h"

namespace tarvo {
namespace {

struct TRemovalState {
    std::string HotSyncDirectory;
    bool restartNeeded = false;
    bool hotSyncRestartAdvised = false;
};

// Every entry of one kind, in document order.
template <typename Action>
void ForEachEntry(const TRemovalDocument& document, const char* kind, Action action) {
    for (const auto& entry : document.Entries()) {
        if (entry.Kind == kind) action(entry);
    }
}

void ReadHotSyncDirectory(const TRemovalDocument& document, TRemovalState& state) {
    ForEachEntry(document, "hotsyncpath", [&](const TRemovalEntry& entry) { state.HotSyncDirectory = entry.Text(); });
}

void UnregisterNotifiers(TPalmInstaller& installer, const TRemovalDocument& document, const TRemovalState& state) {
    ForEachEntry(document, "unnotify", [&](const TRemovalEntry& entry) {
        // A product with a notifier but no conduit records no HotSync directory;
        // its notifier entry is passed over rather than stopping the removal.
        if (!ConduitManagerPresent(state.HotSyncDirectory)) return;
        const TLibraryHandle conduitManager = LoadConduitManager(state.HotSyncDirectory);
        installer.UnregisterNotifier(conduitManager.get(), entry.Attribute("notifierPath"));
    });
}

void RemoveConduits(const TRemovalDocument& document, TRemovalState& state) {
    ForEachEntry(document, "removeconduit", [&](const TRemovalEntry& entry) {
        if (!ConduitManagerPresent(state.HotSyncDirectory)) return;
        const TLibraryHandle conduitManager = LoadConduitManager(state.HotSyncDirectory);
        const auto removeConduit =
            GetEntryPoint<palm::TCmRemoveConduitByCreatorID>(conduitManager.get(), "CmRemoveConduitByCreatorID");
        state.hotSyncRestartAdvised = true;
        if (removeConduit) removeConduit(entry.Attribute("creatorID").c_str());
    });
}

// A library that stays for others stays registered for them.
void UnregisterDlls(const TRemovalDocument& document) {
    ForEachEntry(document, "unregisterdll", [](const TRemovalEntry& entry) {
        const std::string path = entry.Attribute("dllPath");
        if (FileGoesWithProduct(path)) UnregisterSelfRegisteredDll(path);
    });
}

// Only what an installation of this product can have left: shared files go
// with their last user, and no key outside the product's own.
void DeleteFilesAndRegistryKeys(const TRemovalDocument& document, TRemovalState& state) {
    ForEachEntry(document, "deletion", [&](const TRemovalEntry& entry) {
        const std::string type = LowerCase(entry.Attribute("deletionType"));
        const std::string path = entry.Attribute("deletionPath");
        if (type == "file") {
            if (RemoveRecordedFile(path) == kDeferredToRestart) state.restartNeeded = true;
        } else if (type == "registrykey" && IsProductKey(path, document.ProductName())) {
            DeleteMachineRegistryKey(path);
        }
    });
}

void RemoveDirectories(const TRemovalDocument& document) {
    ForEachEntry(document, "deletion", [](const TRemovalEntry& entry) {
        if (LowerCase(entry.Attribute("deletionType")) == "directory")
            RemoveRecordedDirectory(entry.Attribute("deletionPath"));
    });
}

void TellOutcome(TUserInterface& ui, const TRemovalState& state) {
    if (state.restartNeeded) {
        const int answer = ui.ShowMessage(
            "Uninstall successful.  Your computer needs to be rebooted for the files to be removed.  Do you want to "
            "restart now?",
            "Reboot Needed", MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) ui.RestartSystem();
    } else if (state.hotSyncRestartAdvised) {
        ui.ShowMessage("Please restart HotSync to complete the removal of this product", "Tarvo removal",
                       MB_OK | MB_ICONINFORMATION);
    } else {
        ui.ShowMessage("Uninstall Successful.", "Complete", MB_OK);
    }
}

}  // namespace

void TPalmInstaller::Uninstall() {
    const std::string documentPath = Run.Arguments.size() > 1 ? Run.Arguments[1] : std::string();
    if (!FileExists(documentPath)) {
        UI.ShowMessage("Unable to locate uninstaller data", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    const TRemovalDocument document(documentPath);
    TRemovalState state;
    ReadHotSyncDirectory(document, state);
    UnregisterNotifiers(*this, document, state);
    RemoveConduits(document, state);
    UnregisterDlls(document);
    DeleteFilesAndRegistryKeys(document, state);
    RemoveDirectories(document);

    // Only now that every entry is undone: the engine copy goes with its last
    // product (at the next start when it is the running program), whatever
    // program the removal was started as.
    ReleaseSharedDll(EngineCopyPath());
    DeleteFileOrDefer(documentPath);
    TellOutcome(UI, state);
}

void TPalmInstaller::UnregisterNotifier(HMODULE conduitManager, const std::string& notifierPath) {
    const auto find = GetEntryPoint<palm::TNmFind>(conduitManager, "NmFind");
    const auto unregister = GetEntryPoint<palm::TNmUnregister>(conduitManager, "NmUnregister");
    if (!find || !unregister) return;
    const int32_t found = find(notifierPath.c_str());
    if (found != palm::kNotifierNotFound && found != palm::kNotifierNotFoundAlt) unregister(notifierPath.c_str());
}

}  // namespace tarvo
