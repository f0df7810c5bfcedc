// A removal run on a hand-written uninstall document in the system directory:
// the engine copy there is a copy of the built Tarvo.exe with a shared-use count
// the test sets, and everything the test puts into the system directory, the
// registry or the stand-in Palm Desktop goes again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/TarvoTypes.h"
#include "support/TestSupport.h"

namespace tarvo::test {

// Everything the tests create below HKEY_LOCAL_MACHINE lies under this key or
// is the product's entry in the list of installed programs.
constexpr char kMachineTestKey[] = "Software\\TarvoRemovalTests";
constexpr char kProductName[] = "TarvoRemovalTest Product";
constexpr char kProductKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TarvoRemovalTest Product";

enum class TDocumentEncoding { Utf16, Utf8 };

// The entries of an uninstall document, written as the engine writes them.
std::string DeletionEntry(const std::string& type, const std::string& path);
std::string RemoveConduitEntry(const std::string& conduitPath, const std::string& creatorId);
std::string UnRegisterDllEntry(const std::string& dllPath);
std::string UnNotifyEntry(const std::string& notifierPath);
std::string HotSyncPathEntry(const std::string& directory);

// A key path as the document writes it: with a leading backslash.
std::string RootedKey(const std::string& key);

bool PathExists(const std::string& path);
void CreateMachineKey(const std::string& key);

class Removal : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The product's document in the system directory: declaration, root, entries, end tag.
    std::string WriteDocument(const std::string& entries, TDocumentEncoding encoding = TDocumentEncoding::Utf16);
    // A file of the system directory, removed after the test.
    std::string WriteSystemFile(const std::string& name, const std::string& bytes);
    // Runs the removal as "/u <document>" would, telling sink if there is one.
    void Run(const std::string& documentPath, TRemovalSink* sink = nullptr);

    void SetEngineCount(std::optional<uint32_t> count);
    std::optional<uint32_t> EngineCount() const;

    // The stand-in Palm Desktop with the given conduits and notifiers registered,
    // its journal empty. Answers its HotSync directory.
    std::string InstallPalmDesktop(const std::vector<std::string>& creatorIds,
                                   const std::vector<std::string>& notifiers);
    // The journal's lines without their results.
    static std::vector<std::string> JournalCalls();

    // The single box shown, or a failure.
    TScriptedUserInterface::TBox OnlyBox() const;

    TScriptedUserInterface ui_;
    TScratchDirectory scratch_;
    std::string engineCopy_;  // Tarvo.exe in the system directory, which the run releases
    std::string startedAs_;   // the program the run is started as: a vendor's Setup.exe

private:
    bool standIn_ = false;
    std::vector<std::string> systemFiles_;
};

}  // namespace tarvo::test
