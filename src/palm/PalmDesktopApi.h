// The Palm Desktop entry points the engine calls. All are stdcall with 8-bit,
// zero-terminated strings; numbers are 32-bit unless the type says otherwise.
// A "size" is passed by reference: the caller's capacity in, a length out.
#pragma once

#include <windows.h>

#include <cstdint>

namespace tarvo::palm {

// CondMgr.dll, the Conduit Manager.
using TCmGetHotSyncExecPath = int32_t(WINAPI*)(char* path, int32_t* size);
using TCmInstallCreator = int32_t(WINAPI*)(const char* creatorId, int32_t conduitType);
using TCmSetCreatorName = int32_t(WINAPI*)(const char* creatorId, const char* libraryName);
using TCmSetCreatorValueString = int32_t(WINAPI*)(const char* creatorId, const char* valueName, const char* value);
using TCmSetCreatorPriority = int32_t(WINAPI*)(const char* creatorId, int32_t priority);
// CmSetCreatorFile, -Directory, -Remote, -User, -Info and -Title share this shape.
using TCmSetCreatorText = int32_t(WINAPI*)(const char* creatorId, const char* text);
using TNmRegister = int32_t(WINAPI*)(const char* notifierPath);
using TCmRemoveConduitByCreatorID = int32_t(WINAPI*)(const char* creatorId);
using TNmFind = int32_t(WINAPI*)(const char* notifierPath);
using TNmUnregister = int32_t(WINAPI*)(const char* notifierPath);
using TCmGetLibVersion = int32_t(WINAPI*)();

// InstAide.dll, the install aide.
using TPltGetUserCount = int32_t(WINAPI*)();
using TPltGetUser = int32_t(WINAPI*)(int32_t userIndex, char* name, int32_t* size);
using TPltInstallFile = int32_t(WINAPI*)(const char* userName, const char* filePath);
using TPlmSlotInstallFile = int32_t(WINAPI*)(uint32_t userId, int32_t slot, const char* filePath);

// UserData.dll, the user data library.
using TUmGetUserID = int32_t(WINAPI*)(int32_t userIndex, uint32_t* userId);
using TUmGetRootDirectory = int32_t(WINAPI*)(char* directory, int16_t* size);
using TUmGetUserDirectory = int32_t(WINAPI*)(uint32_t userId, char* directory, int16_t* size);
using TUmSlotGetSlotCount = int32_t(WINAPI*)(uint32_t userId, uint16_t* count);
using TUmSlotGetInfo = int32_t(WINAPI*)(uint32_t userId, uint32_t* slotRefs, uint16_t* count);
using TUmSlotGetMediaType = int32_t(WINAPI*)(uint32_t userId, uint32_t slotRef, uint32_t* mediaType);
using TUmSlotGetDisplayName = int32_t(WINAPI*)(uint32_t userId, uint32_t slot, char* name, int32_t* size);

// hsAPI.dll, HotSync Manager control.
using THsSetAppStatus = int32_t(WINAPI*)(int32_t status, int32_t flags);

// Fixed values of the interface.
constexpr int32_t kConduitTypeApplication = 1;
constexpr int32_t kCreatorAlreadyInstalled = -1005;
constexpr int32_t kNotifierNotFound = -1021;
constexpr int32_t kNotifierNotFoundAlt = -1013;
constexpr uint32_t kMediaTypeNotOffered = 0x706E7073;  // 'pnps'
constexpr UINT kConduitManagerKeyResource = 30060;
constexpr int32_t kHotSyncStatusRestart = 2;
constexpr int kPathBufferSize = 260;
constexpr int kNameBufferSize = 259;

// Every entry point the installation binds; empty until bound.
struct TPalmDesktopFunctions {
    TCmGetHotSyncExecPath CmGetHotSyncExecPath = nullptr;
    TCmInstallCreator CmInstallCreator = nullptr;
    TCmSetCreatorName CmSetCreatorName = nullptr;
    TCmSetCreatorPriority CmSetCreatorPriority = nullptr;
    TCmSetCreatorText CmSetCreatorFile = nullptr;
    TCmSetCreatorText CmSetCreatorDirectory = nullptr;
    TCmSetCreatorText CmSetCreatorRemote = nullptr;
    TCmSetCreatorValueString CmSetCreatorValueString = nullptr;
    TCmSetCreatorText CmSetCreatorUser = nullptr;
    TCmSetCreatorText CmSetCreatorInfo = nullptr;
    TCmSetCreatorText CmSetCreatorTitle = nullptr;
    TNmRegister NmRegister = nullptr;

    TPltInstallFile PltInstallFile = nullptr;
    TPltGetUserCount PltGetUserCount = nullptr;
    TPltGetUser PltGetUser = nullptr;
    TPlmSlotInstallFile PlmSlotInstallFile = nullptr;

    TUmGetUserID UmGetUserID = nullptr;
    TUmGetUserDirectory UmGetUserDirectory = nullptr;
    TUmGetRootDirectory UmGetRootDirectory = nullptr;
    TUmSlotGetSlotCount UmSlotGetSlotCount = nullptr;
    TUmSlotGetInfo UmSlotGetInfo = nullptr;
    TUmSlotGetDisplayName UmSlotGetDisplayName = nullptr;
    TUmSlotGetMediaType UmSlotGetMediaType = nullptr;
};

}  // namespace tarvo::palm
