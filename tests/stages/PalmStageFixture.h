// An engine object for the installation stages: the product's files in a folder
// of their own (the engine's directory), a debug log there, and the stand-in
// Palm Desktop removed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PalmSetup.h"
#include "StandInState.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "engine/UninstallRecord.h"
#include "support/TestSupport.h"

namespace tarvo::test {

class PalmStage : public testing::Test {
protected:
    void TearDown() override {
        installer_.reset();  // releases the Palm Desktop libraries before they are removed
        EXPECT_EQ(standin::RemoveStandIn(), std::vector<std::string>{});
    }

    // A new engine whose program lies in the product folder; the debug log is on.
    TPalmInstaller& Engine() {
        installer_ = MakeTestEngine(ui_, product_.path());
        installer_->Plan.InstallDirectory = target_.path() + "App";
        return *installer_;
    }

    // Binds the stand-in and starts the log and the journal afresh.
    void Bind() {
        installer_->InitializeLibraries();
        DeleteFileA(installer_->Log.Path.c_str());
        standin::ClearJournal();
    }

    std::vector<std::string> LogLines() const { return SplitLines(ReadFile(installer_->Log.Path)); }

    // The record as it stands after the given entries.
    static std::string Record(const std::string& entries) { return UninstallRecordOpening() + entries; }

    TScriptedUserInterface ui_;
    TScratchDirectory product_;  // the engine's directory: the product's files
    TScratchDirectory target_;   // where the product goes
    std::unique_ptr<TPalmInstaller> installer_;
};

}  // namespace tarvo::test
