// A settings document written into a scratch folder that is also the working
// directory, since installation files are looked for relative to it.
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

inline std::string Document(const std::string& body) {
    return "<?xml version=\"1.0\"?>\r\n<settings>\r\n" + body + "</settings>\r\n";
}

class TSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char current[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, current);
        savedDirectory_ = current;
        ASSERT_TRUE(SetCurrentDirectoryA(scratch.path().c_str()));
        scratch.Write("tide.prc", std::string(10, 'x'));
        installer = std::make_unique<TPalmInstaller>(ui, std::vector<std::string>{});
        installer->Run.ProgramPath = BinaryDirectory() + "Tarvo.exe";
    }
    void TearDown() override {
        installer.reset();
        SetCurrentDirectoryA(savedDirectory_.c_str());
    }

    void Load(const std::string& body) {
        installer->LoadSettings(scratch.Write("settings.xml", Document(body)));
    }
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

private:
    std::string savedDirectory_;
};

}  // namespace tarvo::test
