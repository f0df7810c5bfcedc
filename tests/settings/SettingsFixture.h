// A settings document written into a scratch folder beside the engine, where
// relative file names are looked for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/TarvoTypes.h"
#include "support/TestSupport.h"

namespace tarvo::test {

// The smallest document parts that load: a product name and one existing file.
inline const std::string kProduct = "<productName>Tide Tables</productName>\r\n";
inline const std::string kFile = "<installationFile><fileName>tide.prc</fileName></installationFile>\r\n";

// An installation folder after the test's own elements (the first one read
// counts), so that files without a destination have a place to go.
inline const std::string kInstallationFolder =
    "<defaultPCInstallationPath>C:\\Tide Tables</defaultPCInstallationPath>\r\n";

inline std::string Document(const std::string& body) {
    return "<?xml version=\"1.0\"?>\r\n<settings>\r\n" + body + kInstallationFolder + "</settings>\r\n";
}

class TSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.Write("tide.prc", std::string(10, 'x'));
        // The log's header names the engine's version.
        ASSERT_TRUE(
            CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (scratch.path() + "Tarvo.exe").c_str(), FALSE));
        NewEngine();
    }
    // A fresh engine whose program lies in the scratch folder.
    void NewEngine() {
        installer = std::make_unique<TPalmInstaller>(ui);
        installer->Run.ProgramPath = scratch.path() + "Tarvo.exe";
    }
    void TearDown() override { installer.reset(); }

    void Load(const std::string& body) { installer->LoadSettings(scratch.Write("settings.xml", Document(body))); }
    // The message of the settings error that loading raises; empty (and a failure) when it loads.
    std::string LoadError(const std::string& body) {
        try {
            Load(body);
        } catch (const ESettingsError& e) {
            return e.what();
        }
        ADD_FAILURE() << "the document loaded";
        return {};
    }

    TSettingsModel& Settings() { return installer->Settings; }
    TPalmInstallerFile& File(size_t index) { return *installer->Settings.InstallerFiles.at(index); }

    TScratchDirectory scratch;
    TScriptedUserInterface ui;
    std::unique_ptr<TPalmInstaller> installer;
};

}  // namespace tarvo::test
