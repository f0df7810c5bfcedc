#include "RemovalFixture.h"

#include "PalmSetup.h"
#include "StandInLayout.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/Folders.h"
#include "engine/UninstallListEntry.h"
#include "palm/PalmDesktopApi.h"
#include "run/RemovalEnd.h"

namespace tarvo::test {
namespace {

std::string DocumentText(const std::string& entries, const char* encodingName) {
    return std::string("<?xml version=\"1.0\" encoding=\"") + encodingName +
           "\"?><TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">" +
           entries + "</TarvoRemoval>";
}

std::string Utf8Bytes(const std::string& text) {
    const std::wstring wide = ToWide(text);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void RegisterWithStandIn(const std::vector<std::string>& creatorIds, const std::vector<std::string>& notifiers) {
    const TLibraryHandle conduitManager(LoadLibraryA((standin::StandInHotSyncDirectory() + "CondMgr.dll").c_str()));
    ASSERT_TRUE(conduitManager);
    const auto installCreator = GetEntryPoint<palm::TCmInstallCreator>(conduitManager.get(), "CmInstallCreator");
    const auto setName = GetEntryPoint<palm::TCmSetCreatorName>(conduitManager.get(), "CmSetCreatorName");
    const auto registerNotifier = GetEntryPoint<palm::TNmRegister>(conduitManager.get(), "NmRegister");
    ASSERT_TRUE(installCreator && setName && registerNotifier);
    for (const auto& creatorId : creatorIds) {
        ASSERT_EQ(installCreator(creatorId.c_str(), palm::kConduitTypeApplication), 0);
        ASSERT_EQ(setName(creatorId.c_str(), (creatorId + ".dll").c_str()), 0);
    }
    for (const auto& notifier : notifiers) ASSERT_EQ(registerNotifier(notifier.c_str()), 0);
}

}  // namespace

std::string DeletionEntry(const std::string& type, const std::string& path) {
    return "<deletion deletionType=\"" + type + "\" deletionPath=\"" + path + "\"/>";
}
std::string RemoveConduitEntry(const std::string& conduitPath, const std::string& creatorId) {
    return "<removeConduit conduitPath=\"" + conduitPath + "\" creatorID=\"" + creatorId + "\"/>";
}
std::string UnRegisterDllEntry(const std::string& dllPath) { return "<unRegisterDll dllPath=\"" + dllPath + "\"/>"; }
std::string UnNotifyEntry(const std::string& notifierPath) {
    return "<unNotify notifierPath=\"" + notifierPath + "\"/>";
}
std::string HotSyncPathEntry(const std::string& directory) { return "<hotSyncPath>" + directory + "</hotSyncPath>"; }

std::string RootedKey(const std::string& key) { return "\\" + key; }

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void CreateMachineKey(const std::string& key) {
    TRegistryKey created;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, created.receive(), nullptr),
        ERROR_SUCCESS)
        << key;
}

void Removal::SetUp() {
    engineCopy_ = EngineCopyPath();
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), engineCopy_.c_str(), FALSE));
    startedAs_ = scratch_.path() + "Setup.exe";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), startedAs_.c_str(), FALSE));
    SetEngineCount(2);
}

void Removal::TearDown() {
    SetEngineCount(std::nullopt);
    DeleteFileA(engineCopy_.c_str());
    for (const auto& path : systemFiles_) {
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, path.c_str());
        DeleteFileA(path.c_str());
    }
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, kMachineTestKey);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, kProductKey);
    // The stand-in's own key, copied below the machine root by the registry tests.
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, standin::kVendorKey);
    if (standIn_) {
        EXPECT_EQ(standin::RemoveStandIn(), std::vector<std::string>{});
    }
}

std::string Removal::WriteDocument(const std::string& entries, TDocumentEncoding encoding) {
    const std::string bytes = encoding == TDocumentEncoding::Utf16 ? Utf16Bytes(ToWide(DocumentText(entries, "UTF-16")))
                                                                   : Utf8Bytes(DocumentText(entries, "UTF-8"));
    return WriteSystemFile(std::string(kProductName) + ".un0", bytes);
}

std::string Removal::WriteSystemFile(const std::string& name, const std::string& bytes) {
    const std::string path = JoinPath(GetSystemFolder(), name);
    WriteFile(path, bytes);
    systemFiles_.push_back(path);
    return path;
}

void Removal::Run(const std::string& documentPath, TRemovalSink* sink) {
    TPalmInstaller installer(ui_);
    installer.Run.RemovalDocument = documentPath;
    installer.Run.ProgramPath = startedAs_;
    TellRemovalEnd(ui_, installer.Uninstall(sink));
}

void Removal::SetEngineCount(std::optional<uint32_t> count) {
    TRegistryKey key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                              key.receive(), nullptr),
              ERROR_SUCCESS);
    if (!count) {
        RegDeleteValueA(key.get(), engineCopy_.c_str());
        return;
    }
    const DWORD value = *count;
    ASSERT_EQ(RegSetValueExA(key.get(), engineCopy_.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                             sizeof value),
              ERROR_SUCCESS);
}

std::optional<uint32_t> Removal::EngineCount() const { return SharedDllCount(engineCopy_); }

std::string Removal::InstallPalmDesktop(const std::vector<std::string>& creatorIds,
                                        const std::vector<std::string>& notifiers) {
    standIn_ = true;
    standin::InstallStandIn(standin::TStandInSetup{});
    RegisterWithStandIn(creatorIds, notifiers);
    standin::ClearJournal();
    return standin::StandInHotSyncDirectory();
}

std::vector<std::string> Removal::JournalCalls() { return standin::ReadJournalCalls(); }

TScriptedUserInterface::TBox Removal::OnlyBox() const {
    EXPECT_EQ(ui_.boxes.size(), 1u);
    return ui_.boxes.empty() ? TScriptedUserInterface::TBox{"", "", 0} : ui_.boxes.front();
}

}  // namespace tarvo::test
