// The vendor's texts in the run's language and the final page's "Start
// <program>", as a person meets them in Tarvo.exe's real window.
#include <gtest/gtest.h>

#include "base/FileBytes.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

// The product name ends up in the list key, the document's file name, the check box label and the
// warning text, and the tests build those expectations from this constant.
const std::string kProduct = "Reef Finish";
// Built from kProduct when the program starts, as kMark and kSettings are built from the constants
// above them. Strings of one source file are initialised in the order they are written, so each
// has to stay below the ones it uses.
const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + kProduct;
// The blanks matter: $USERINSTALLDIR in the launch parameters becomes this path, which reaches the
// started program whole only if the quotes around it survive.
const std::string kTarget = "C:\\Tarvo Reef Finish";
// What the started program writes: its working directory, then its arguments.
const std::string kMark = kTarget + "\\started.txt";

// A licence and a closing message, each with a German translation, and the
// viewer offered on the final page.
const std::string kSettings =
    "<s><productName>" + kProduct +
    "</productName>"
    "<preInstallationMessage><fileName>licence.rtf</fileName>"
    "<showLicenseAgreementRadioButtons>true</showLicenseAgreementRadioButtons><title>Licence</title>"
    "<caption>Please read</caption><translations><translation><language>de</language>"
    "<fileName>lizenz.rtf</fileName><title>Lizenzvertrag</title><caption>Bitte lesen</caption></translation>"
    "</translations></preInstallationMessage>"
    "<postInstallationMessage><fileName>after.txt</fileName><title>After</title><translations><translation>"
    "<language>de</language><fileName>danach.txt</fileName><title>Danach</title></translation></translations>"
    "</postInstallationMessage>"
    "<defaultPCInstallationPath>" +
    kTarget +
    "</defaultPCInstallationPath>"
    "<installationFile><fileName>viewer.exe</fileName></installationFile>"
    "<launchAfterInstallation><fileName>viewer.exe</fileName>"
    "<parameters>--record \"$USERINSTALLDIR\\started.txt\" 0 \"two words\"</parameters>"
    "</launchAfterInstallation></s>";

// Every test gets a new fixture and so a new setup folder, but installs into the real system
// folder, registry and kTarget, which TearDown has to clear for the next test.
class WizardFinish : public testing::Test {
protected:
    void SetUp() override {
        const std::string bin = BinaryDirectory();
        ASSERT_TRUE(CopyFileA((bin + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        // The viewer is a helper program that, given --record, writes the file kMark names. That
        // file is how the tests tell a started program from one that was merely installed.
        ASSERT_TRUE(CopyFileA((bin + "exit_with.exe").c_str(), (product_.path() + "viewer.exe").c_str(), FALSE));
        product_.Write("licence.rtf", "{\\rtf1\\ansi Be kind to the reef.\\par}");
        product_.Write("lizenz.rtf", "{\\rtf1\\ansi Sei freundlich zum Riff.\\par}");
        product_.Write("after.txt", "All done.");
        product_.Write("danach.txt", "Fertig.");
        product_.Write("settings.xml", kSettings);
    }
    // Also called halfway through the German test, so it has to work when little or nothing is
    // installed, and it leaves product_ alone because further runs start from that folder.
    void TearDown() override {
        RemoveTree(kTarget);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallKey);
        DeleteFileA((GetSystemFolder() + "\\Tarvo.exe").c_str());
        DeleteFileA((GetSystemFolder() + "\\" + kProduct + ".un0").c_str());
        TRegistryKey shared;
        // The key holds counts for other programs' files too, so only the value for the engine's
        // copy is deleted, never the key.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_SET_VALUE, shared.receive()) == ERROR_SUCCESS)
            RegDeleteValueA(shared.get(), (GetSystemFolder() + "\\Tarvo.exe").c_str());
    }
    // The switches are put straight after the closing quote, so they have to bring their own
    // leading blank, as in " /quiet".
    std::string Command(const std::string& switches = "") const {
        return "\"" + product_.path() + "Tarvo.exe\"" + switches;
    }

    // Through the licence (accepted) and the installation to the closing
    // message, read to its end as a person would before going on.
    static void WalkToTheClosingMessage(const TWizardDriver& wizard, const std::string& licenceTitle,
                                        const std::string& closingTitle, const std::string& closingText) {
        // These checks are EXPECTs, so a page that fails to appear does not stop the walk. After a
        // failure the later clicks may land on the wrong page, and the first message is the one to
        // read.
        wizard.Click(idBtnNext);
        EXPECT_TRUE(wizard.WaitForText(idLblTitle, licenceTitle)) << "now: " << wizard.WideText(idLblTitle);
        wizard.Click(idRdoAccept);
        // Next becomes usable only after the acceptance has been handled, so the click waits for
        // it.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
        wizard.Click(idBtnNext);
        // The installation itself runs between the click and this page, hence the longer limit of
        // 30 seconds.
        EXPECT_TRUE(wizard.WaitForText(idLblTitle, closingTitle, 30000)) << "now: " << wizard.WideText(idLblTitle);
        EXPECT_TRUE(wizard.WaitForText(idRtfMessage, closingText));
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
    }
    // Expects the untranslated texts, so it suits only runs without /lang de. It stops before the
    // last click, leaving the check box open to inspection.
    static void WalkToTheFinalPage(const TWizardDriver& wizard) {
        WalkToTheClosingMessage(wizard, "Licence", "After", "All done.");
        wizard.Click(idBtnNext);
        EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete."));
    }
    // The started program has written its mark (it runs on after Tarvo.exe ends).
    static bool ProgramStarted(DWORD timeoutMs) {
        // When no start is expected, the whole timeout has to pass before this returns false, so
        // the limit decides how late a start would still be noticed.
        return TWizardDriver::WaitUntil([] { return FileExists(kMark); }, timeoutMs);
    }

    TScratchDirectory product_;
};

TEST_F(WizardFinish, GermanRunShowsTheGermanLicenceAndMessageAndFrenchTheVendorsDefault) {
    {
        TProgramUnderTest program(Command(" /lang de"), product_.path());
        TWizardDriver wizard(program.processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        WalkToTheClosingMessage(wizard, "Lizenzvertrag", "Danach", "Fertig.");
        wizard.Click(idBtnNext);
        // Waits for the check box instead of the page's title, since WalkToTheFinalPage knows that
        // title only in English.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idCbxLaunchProgram); }));
        EXPECT_EQ(wizard.WideText(idCbxLaunchProgram), kProduct + " &starten");
        EXPECT_TRUE(wizard.Checked(idCbxLaunchProgram));
        // Unchecked, Finish starts nothing.
        wizard.Click(idCbxLaunchProgram);
        // Finish must not be pressed before the box has really changed, or the viewer would still
        // be started.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Checked(idCbxLaunchProgram); }));
        wizard.Click(idBtnNext);
        EXPECT_EQ(program.WaitForExit(), 0);
        EXPECT_TRUE(FileExists(kTarget + "\\viewer.exe"));
        EXPECT_FALSE(ProgramStarted(3000));
    }
    // The licence page of the German run, seen before the installation.
    TearDown();
    // The settings hold no French translation, so " /lang fr" has to show the vendor's plain
    // elements. Both runs are cancelled at the licence, so neither installs anything that could
    // affect the other.
    for (const char* lang : {" /lang de", " /lang fr"}) {
        SCOPED_TRACE(lang);
        const bool german = std::string(lang) == " /lang de";
        TProgramUnderTest program(Command(lang), product_.path());
        TWizardDriver wizard(program.processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        wizard.Click(idBtnNext);
        EXPECT_TRUE(wizard.WaitForText(idLblTitle, german ? "Lizenzvertrag" : "Licence"));
        EXPECT_EQ(wizard.Text(idLblQuestion), german ? "Bitte lesen" : "Please read");
        EXPECT_TRUE(wizard.WaitForText(idRtfMessage, german ? "Sei freundlich zum Riff." : "Be kind to the reef."))
            << "now: " << wizard.WideText(idRtfMessage);
        wizard.Click(idBtnCancel);
        // Windows Installer's code for an installation the user cancelled.
        EXPECT_EQ(program.WaitForExit(), 1602);
    }
}

TEST_F(WizardFinish, FinishWithStartCheckedStartsTheInstalledProgramWithItsParameters) {
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    EXPECT_FALSE(wizard.Visible(idCbxLaunchProgram)) << "not on the welcome page";
    WalkToTheFinalPage(wizard);
    EXPECT_TRUE(wizard.Visible(idCbxLaunchProgram));
    EXPECT_EQ(wizard.Text(idCbxLaunchProgram), "&Start " + kProduct);
    EXPECT_TRUE(wizard.Checked(idCbxLaunchProgram));
    wizard.Click(idBtnNext);
    EXPECT_EQ(program.WaitForExit(), 0);
    // An ASSERT, because the next check dereferences the file's contents. The program runs on its
    // own after Tarvo.exe has ended, so its file may come later than the exit code.
    ASSERT_TRUE(ProgramStarted(10000));
    // Started in its own folder, the folder with blanks arrives as one argument.
    EXPECT_EQ(*ReadFileBytes(kMark), kTarget + "\ntwo words\n");
}

TEST_F(WizardFinish, AProgramThatDoesNotStartIsToldAndTheProductStaysInstalled) {
    // Replaces the working viewer from SetUp before the run, so that copying the file succeeds and
    // only starting it fails.
    product_.Write("viewer.exe", "no program at all");
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    WalkToTheFinalPage(wizard);
    wizard.Click(idBtnNext);
    const auto box = program.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Tarvo");
    EXPECT_EQ(box->text,
              kProduct + " is installed, but the program \"" + kTarget + "\\viewer.exe\" could not be started.");
    EXPECT_EQ(box->icon, "warning");
    program.Press("OK");
    // The failed start is only a warning: the exit code still reports a successful installation.
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_TRUE(FileExists(kTarget + "\\viewer.exe"));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
}

TEST_F(WizardFinish, QuietRunStartsNothing) {
    TProgramUnderTest program(Command(" /quiet"), product_.path());
    // No driver presses any button here, so a licence page or message waiting for an answer would
    // use up the 60 seconds and fail the test.
    EXPECT_EQ(program.WaitForExit(60000), 0);
    EXPECT_TRUE(FileExists(kTarget + "\\viewer.exe"));
    EXPECT_FALSE(ProgramStarted(3000));
}

}  // namespace
}  // namespace tarvo::test
