// The vendor's texts in other languages: the run's language picks a record's
// translation, and whatever it leaves out stays the record's own text.
#include <gtest/gtest.h>

#include "SettingsFixture.h"

namespace tarvo::test {
namespace {

// A licence with a German and a Japanese translation, the Japanese one only
// a file; post message and group and file with German texts.
const std::string kTranslated =
    kProduct +
    "<preInstallationMessage><fileName>licence.rtf</fileName><title>Licence</title><caption>Read it</caption>"
    "<translations>"
    "<translation><language>de</language><fileName>lizenz.rtf</fileName><title>Lizenz</title>"
    "<caption>Bitte lesen</caption></translation>"
    "<translation><language>JA</language><fileName>ja.rtf</fileName></translation>"
    "</translations></preInstallationMessage>"
    "<postInstallationMessage><fileName>after.txt</fileName>"
    "<translations><translation><language>de</language><title>Danach</title></translation></translations>"
    "</postInstallationMessage>"
    "<fileGroup><id>1</id><description>Charts</description>"
    "<translations><translation><language>de</language><description>Karten</description></translation>"
    "</translations></fileGroup>"
    "<installationFile><fileName>tide.prc</fileName><fileGroup>1</fileGroup><fileDescription>Tides"
    "</fileDescription><translations><translation><language>de</language><fileDescription>Gezeiten"
    "</fileDescription></translation></translations></installationFile>";

class TTranslationsTest : public TSettingsTest {
protected:
    void SetUp() override {
        TSettingsTest::SetUp();
        for (const char* name : {"licence.rtf", "lizenz.rtf", "ja.rtf", "after.txt"}) scratch.Write(name, "text");
    }
    void LoadIn(TLanguage language, const std::string& body) {
        NewEngine();
        installer->UI.SetLanguage(language);
        Load(body);
    }
};

TEST_F(TTranslationsTest, TheRunsLanguagePicksEachTextAndTheDefaultFillsTheRest) {
    struct {
        TLanguage language;
        const char *preFile, *preTitle, *preCaption, *postTitle, *group, *file;
    } cases[] = {
        {TLanguage::German, "lizenz.rtf", "Lizenz", "Bitte lesen", "Danach", "Karten", "Gezeiten (10 bytes)"},
        // A tag in capitals names its language too; what the translation leaves out is the default's.
        {TLanguage::Japanese, "ja.rtf", "Licence", "Read it", "Tide Tables", "Charts", "Tides (10 bytes)"},
        // No French translation: the vendor's default texts.
        {TLanguage::French, "licence.rtf", "Licence", "Read it", "Tide Tables", "Charts", "Tides (10 bytes)"},
        {TLanguage::English, "licence.rtf", "Licence", "Read it", "Tide Tables", "Charts", "Tides (10 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        LoadIn(c.language, kTranslated);
        const auto& s = Settings();
        EXPECT_EQ(s.preInstallationMessage.fileName, c.preFile);
        EXPECT_EQ(s.preInstallationMessage.title, c.preTitle);
        EXPECT_EQ(s.preInstallationMessage.caption, c.preCaption);
        EXPECT_EQ(s.postInstallationMessage.fileName, "after.txt");
        EXPECT_EQ(s.postInstallationMessage.title, c.postTitle);
        EXPECT_EQ(s.FileGroups.at(0)->description, c.group);
        EXPECT_EQ(File(0).fileDescription, c.file);
    }
}

// The record's own defaults are looked for outside its translations: a text
// that only a translation gives leaves the other languages the default.
TEST_F(TTranslationsTest, ATextOnlyATranslationGivesLeavesTheOthersTheirDefault) {
    const std::string body =
        kProduct +
        "<preInstallationMessage><fileName>licence.rtf</fileName><translations><translation>"
        "<language>de</language><title>Lizenz</title></translation></translations></preInstallationMessage>"
        "<installationFile><fileName>tide.prc</fileName><translations><translation><language>de</language>"
        "<fileDescription>Gezeiten</fileDescription></translation></translations></installationFile>";
    LoadIn(TLanguage::Spanish, body);
    EXPECT_EQ(Settings().preInstallationMessage.title, "Tide Tables");
    EXPECT_EQ(File(0).fileDescription, "tide.prc (10 bytes)");
    LoadIn(TLanguage::German, body);
    EXPECT_EQ(Settings().preInstallationMessage.title, "Lizenz");
    EXPECT_EQ(File(0).fileDescription, "Gezeiten (10 bytes)");
}

TEST_F(TTranslationsTest, BrazilianPortugueseIsNamedByEitherTagAndTheFirstTranslationCounts) {
    const auto body = [](const char* first, const char* second) {
        return kProduct + kFile +
               "<fileGroup><id>1</id><description>Charts</description><translations>"
               "<translation><language>" +
               first + "</language><description>Cartas</description></translation><translation><language>" + second +
               "</language><description>Mapas</description></translation></translations></fileGroup>";
    };
    LoadIn(TLanguage::BrazilianPortuguese, body("pt-BR", "pt"));
    EXPECT_EQ(Settings().FileGroups.at(0)->description, "Cartas");
    LoadIn(TLanguage::BrazilianPortuguese, body("pt", "pt-br"));
    EXPECT_EQ(Settings().FileGroups.at(0)->description, "Cartas");
    // An unknown tag is never picked.
    LoadIn(TLanguage::BrazilianPortuguese, body("brazil", "pt"));
    EXPECT_EQ(Settings().FileGroups.at(0)->description, "Mapas");
}

// The product is incomplete in every language when one translation's file is missing.
TEST_F(TTranslationsTest, AMissingTranslatedMessageFileRefusesTheProductInEveryLanguage) {
    for (const char* message : {"preInstallationMessage", "postInstallationMessage"}) {
        const std::string open = std::string("<") + message + ">", close = std::string("</") + message + ">";
        const std::string body = kProduct + kFile + open +
                                 "<fileName>licence.rtf</fileName><translations><translation>"
                                 "<language>ja</language><fileName>missing.rtf</fileName></translation>"
                                 "</translations>" +
                                 close;
        for (const TLanguage language : {TLanguage::English, TLanguage::Japanese}) {
            NewEngine();
            installer->UI.SetLanguage(language);
            const std::string error = LoadError(body);
            EXPECT_NE(error.find(std::string(message) + "/translations/translation/fileName: Unable to locate"),
                      std::string::npos)
                << error;
        }
    }
}

TEST_F(TTranslationsTest, TheProgramToStartIsADesktopFileOfTheProduct) {
    scratch.Write("viewer.exe", "program");
    const std::string files =
        "<installationFile><fileName>viewer.exe</fileName></installationFile>"
        "<installationFile><fileName>tide.prc</fileName><destination>$PALM_DEVICE</destination></installationFile>"
        "<installationFile><fileName>setup.exe</fileName><executeAfterInstallation><doNotInstall>true"
        "</doNotInstall></executeAfterInstallation></installationFile>"
        "<installationFile><fileName>notes.exe</fileName><destination>$PALMUSERDIR\\Tides</destination>"
        "</installationFile>";
    for (const char* name : {"setup.exe", "notes.exe"}) scratch.Write(name, "program");
    const auto launch = [&](const std::string& fileName) {
        return kProduct + files + "<launchAfterInstallation><fileName>" + fileName +
               "</fileName><parameters>--open \"$USERINSTALLDIR\"</parameters></launchAfterInstallation>";
    };
    Load(launch("Viewer.EXE"));
    EXPECT_TRUE(Settings().launchAfterInstallation.present);
    EXPECT_EQ(Settings().launchAfterInstallation.fileName, "Viewer.EXE");
    EXPECT_EQ(Settings().launchAfterInstallation.parameters, "--open \"$USERINSTALLDIR\"");
    struct {
        const char* fileName;
        const char* reason;
    } refused[] = {
        {"", "needs the fileName"},
        {"other.exe", "which no installationFile installs"},
        {"tide.prc", "which goes to the handheld"},
        {"setup.exe", "never installed"},
        {"notes.exe", "installed once for each HotSync user"},
    };
    for (const auto& c : refused) {
        NewEngine();
        const std::string error = LoadError(launch(c.fileName));
        EXPECT_NE(error.find("launchAfterInstallation/fileName: launchAfterInstallation"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tarvo::test
