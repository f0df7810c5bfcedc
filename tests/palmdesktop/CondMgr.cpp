// CondMgr.dll: the Conduit Manager.
#include <windows.h>

#include <cstdint>

#include "ConduitStore.h"
#include "Journal.h"
#include "StandInLayout.h"
#include "StandInState.h"
#include "TextBuffers.h"
#include "base/TextUtils.h"

using namespace tarvo::standin;

namespace {

// Shared by the setters that write one fixed registry value. The journal line shows the creator
// and the text but not valueName, since the function's name already tells which value is meant.
int32_t SetText(const char* function, const char* valueName, const char* creatorId, const char* text) {
    return TJournalLine(function).Text(creatorId).Text(text).Answer(
        [&] { return SetCreatorString(creatorId, valueName, text); });
}

}  // namespace

extern "C" {

int32_t WINAPI CmGetHotSyncExecPath(char* path, int32_t* size) {
    // The arguments are recorded before Answer runs the call, so the journal shows the size the
    // caller passed in, even if FillText then changes it. The path is output and appears as *.
    return TJournalLine("CmGetHotSyncExecPath").Out().InOut(size).Answer([&] {
        return FillText(tarvo::JoinPath(HotSyncDirectory(), kHotSyncProgram), path, size);
    });
}

int32_t WINAPI CmInstallCreator(const char* creatorId, int32_t conduitType) {
    // In the failing variant the call is still journaled, with kErrFailed as its result, and
    // nothing reaches the registry.
    return TJournalLine("CmInstallCreator").Text(creatorId).Signed(conduitType).Answer([&] {
#ifdef STANDIN_INSTALL_CREATOR_FAILS
        // The variant whose Conduit Manager refuses every new registration.
        return kErrFailed;
#else
        return InstallCreator(creatorId, conduitType);
#endif
    });
}

int32_t WINAPI CmSetCreatorName(const char* creatorId, const char* libraryName) {
    // The library name goes into the same conduit value that identifies a conduit by its file.
    return SetText("CmSetCreatorName", kConduitValue, creatorId, libraryName);
}

int32_t WINAPI CmSetCreatorValueString(const char* creatorId, const char* valueName, const char* value) {
    // Does not go through SetText, because here the caller chooses the value and its name has to
    // appear in the journal too.
    return TJournalLine("CmSetCreatorValueString").Text(creatorId).Text(valueName).Text(value).Answer([&] {
        return SetCreatorString(creatorId, valueName, value);
    });
}

int32_t WINAPI CmSetCreatorPriority(const char* creatorId, int32_t priority) {
    return TJournalLine("CmSetCreatorPriority").Text(creatorId).Signed(priority).Answer([&] {
        // Stored as a number, not as text like the other properties.
        return SetCreatorNumber(creatorId, kPriorityValue, priority);
    });
}

int32_t WINAPI CmSetCreatorFile(const char* creatorId, const char* text) {
    return SetText("CmSetCreatorFile", "file", creatorId, text);
}

int32_t WINAPI CmSetCreatorDirectory(const char* creatorId, const char* text) {
    return SetText("CmSetCreatorDirectory", "directory", creatorId, text);
}

int32_t WINAPI CmSetCreatorRemote(const char* creatorId, const char* text) {
    return SetText("CmSetCreatorRemote", "remote", creatorId, text);
}

int32_t WINAPI CmSetCreatorUser(const char* creatorId, const char* text) {
    return SetText("CmSetCreatorUser", "user", creatorId, text);
}

int32_t WINAPI CmSetCreatorInfo(const char* creatorId, const char* text) {
    return SetText("CmSetCreatorInfo", "info", creatorId, text);
}

int32_t WINAPI CmSetCreatorTitle(const char* creatorId, const char* text) {
    return SetText("CmSetCreatorTitle", "title", creatorId, text);
}

int32_t WINAPI CmRemoveConduitByCreatorID(const char* creatorId) {
    // Removes the creator's whole entry with all its values; an unknown creator is answered with
    // an error.
    return TJournalLine("CmRemoveConduitByCreatorID").Text(creatorId).Answer([&] { return RemoveCreator(creatorId); });
}

int32_t WINAPI CmGetLibVersion() {
    // Takes no arguments, so its line has empty parentheses before the result.
    return TJournalLine("CmGetLibVersion").Answer([] { return kLibraryVersion; });
}

int32_t WINAPI NmRegister(const char* notifierPath) {
    // Registering the same path twice succeeds and leaves one registration.
    return TJournalLine("NmRegister").Text(notifierPath).Answer([&] { return RegisterNotifier(notifierPath); });
}

int32_t WINAPI NmFind(const char* notifierPath) {
    // The answer tells three cases apart: the path is registered, other notifiers are but not this
    // one, or there are none at all.
    return TJournalLine("NmFind").Text(notifierPath).Answer([&] { return FindNotifier(notifierPath); });
}

int32_t WINAPI NmUnregister(const char* notifierPath) {
    // A refused removal is journaled as well, so tests can see an attempt that changed nothing.
    return TJournalLine("NmUnregister").Text(notifierPath).Answer([&] { return UnregisterNotifier(notifierPath); });
}

}  // extern "C"
