// Tarvo.exe /u acts only on its own documents, only on what an installation can
// have written, and only on the engine copy in the system directory.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Trusted";
constexpr char kProduct[] = "Trusted Product";

std::string EngineCopy() { return JoinPath(GetSystemFolder(), "Tarvo.exe"); }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

class TrustedRemoval : public testing::Test {
protected:
    void TearDown() override {
        for (const auto& path : systemFiles_) DeleteFileA(path.c_str());
        for (const auto& key : machineKeys_) DeleteRegistryTree(HKEY_LOCAL_MACHINE, key);
        RemoveTree(kTarget);
    }

    // A silent product of one file; answers the file's installed path.
    std::string InstallProduct(const TProductFolder& product, const std::string& name = kProduct) {
        product.Write("readme.txt", "read me");
        product.Settings("<productName>" + name +
                         "</productName><silentMode>true</silentMode>"
                         "<installationFile><fileName>readme.txt</fileName><destination>" +
                         kTarget + "</destination></installationFile>");
        const TRun install = Install(product);
        EXPECT_TRUE(install.boxes.empty()) << install.Texts();
        return kTarget + "\\readme.txt";
    }
    std::string WriteSystemFile(const std::string& name, const std::string& bytes) {
        const std::string path = JoinPath(GetSystemFolder(), name);
        WriteFile(path, bytes);
        systemFiles_.push_back(path);
        return path;
    }
    void CreateMachineKey(const std::string& key) {
        machineKeys_.push_back(key);
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), "Owner", REG_SZ, "someone", 8), ERROR_SUCCESS);
    }

    std::vector<std::string> systemFiles_;
    std::vector<std::string> machineKeys_;
    TMachineKept machine_{{kProduct, "Crafted", "Renamed Product"}};
};

// A foreign XML file, a document outside the system directory and a damaged
// document each stop with their message, as an error, before anything changes;
// the product's entry stays, so its removal still works afterwards.
TEST_F(TrustedRemoval, DocumentsItCannotTrustChangeNothing) {
    TProductFolder product;
    const std::string file = InstallProduct(product);
    const std::string document = DocumentPath(kProduct);
    const std::string original = ReadFile(document);
    const std::string notes = WriteSystemFile(
        "tarvo-notes.xml", "<notes><deletion deletionType=\"File\" deletionPath=\"" + file + "\"/></notes>");
    const std::string outside = product.Write("Copy.un0", original);
    struct TCase {
        std::string path;
        std::string bytes;  // the product's document is written with these first
        std::string message;
    } const cases[] = {
        {notes, "", "This file is not a Tarvo uninstall document: " + notes},
        {outside, "", "This uninstall document is not in the system directory: " + outside},
        {document, original.substr(0, original.size() / 2),
         "This uninstall document is damaged and cannot be read: " + document},
        {document, "", "This uninstall document is damaged and cannot be read: " + document},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.path == document) WriteFile(document, c.bytes);

        const TRun removal = RunAnswering(Quoted(EngineCopy()) + " /u " + Quoted(c.path));

        ASSERT_EQ(removal.boxes.size(), 1u) << removal.Texts();
        EXPECT_EQ(removal.boxes[0].text, c.message);
        EXPECT_EQ(removal.boxes[0].caption, "Tarvo");
        EXPECT_EQ(removal.boxes[0].icon, "error");
        EXPECT_EQ(removal.exitCode, 1603);
        EXPECT_TRUE(FileExists(c.path));
        EXPECT_TRUE(FileExists(file));
        EXPECT_EQ(SharedDllCount(EngineCopy()), 1u);
        EXPECT_EQ(PendingOperations().find("Tarvo.exe"), std::string::npos);
        EXPECT_EQ(StoredUninstallCommand(kProduct), Quoted(EngineCopy()) + " /u \"" + document + "\"");
    }

    // The user retries with the document as it was.
    WriteFile(document, original);
    RemoveSuccessfully(StoredUninstallCommand(kProduct));
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct)));
}

// A document in the system directory with the right root, written to do harm:
// no system file without a count of its own and no key outside the product's
// own goes; what an installation can have written does.
TEST_F(TrustedRemoval, ACraftedDocumentCannotDeleteSystemFilesOrForeignKeys) {
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), EngineCopy().c_str(), FALSE));
    const std::string victim = WriteSystemFile("tarvo-victim.dll", "the system's");
    const std::string windowsFile = JoinPath(GetWindowsFolder(), "tarvo-victim.ini");
    WriteFile(windowsFile, "the system's settings");
    systemFiles_.push_back(windowsFile);
    const std::string otherEntry = ListEntryKey("Other Program");
    const std::string vendorKey = "Software\\TarvoVictim";
    CreateMachineKey(otherEntry);
    CreateMachineKey(vendorKey);
    CreateMachineKey(ListEntryKey("Crafted"));
    TScratchDirectory scratch;
    const std::string own = scratch.Write("own.txt", "the product's");
    auto deletion = [](const std::string& type, const std::string& path) {
        return "<deletion deletionType=\"" + type + "\" deletionPath=\"" + path + "\"/>";
    };
    const std::string document = WriteSystemFile(
        "Crafted.un0", "<?xml version=\"1.0\"?><TarvoRemoval>" + deletion("File", victim) +
                           deletion("File", windowsFile) +
                           deletion("File", UpperCase(GetSystemFolder()) + "\\..\\tarvo-victim.ini") +
                           deletion("RegistryKey", "\\" + otherEntry) + deletion("RegistryKey", "\\" + vendorKey) +
                           deletion("RegistryKey", "\\Software\\Microsoft") + deletion("File", own) +
                           deletion("RegistryKey", "\\" + ListEntryKey("Crafted")) + "</TarvoRemoval>");

    RemoveSuccessfully(Quoted(EngineCopy()) + " /u " + Quoted(document));

    EXPECT_EQ(ReadFile(victim), "the system's");
    EXPECT_EQ(ReadFile(windowsFile), "the system's settings");
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, otherEntry));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, vendorKey));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows"));
    EXPECT_FALSE(FileExists(own));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey("Crafted")));
    EXPECT_FALSE(FileExists(document));
}

// Shipped as Setup.exe, the engine still leaves its copy as Tarvo.exe, beside
// another program's setup.exe that it does not touch. Started from the vendor's
// folder, the removal releases that copy, never the program it runs as.
TEST_F(TrustedRemoval, TheEngineCopyIsTarvoExeWhateverTheEngineIsCalled) {
    const std::string otherSetup = WriteSystemFile("setup.exe", "another program's setup");
    TProductFolder product("Setup.exe");
    const std::string file = InstallProduct(product, "Renamed Product");
    const std::string document = DocumentPath("Renamed Product");
    EXPECT_EQ(StoredUninstallCommand("Renamed Product"), Quoted(EngineCopy()) + " /u \"" + document + "\"");
    EXPECT_EQ(ReadFile(EngineCopy()), ReadFile(product.Engine()));
    EXPECT_EQ(SharedDllCount(EngineCopy()), 1u);
    EXPECT_EQ(ReadFile(otherSetup), "another program's setup");

    RemoveSuccessfully(Quoted(product.Engine()) + " /u " + Quoted(document));

    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(FileExists(EngineCopy()));
    EXPECT_TRUE(FileExists(product.Engine()));
    EXPECT_EQ(PendingOperations().find("Setup.exe"), std::string::npos) << PendingOperations();
    EXPECT_EQ(ReadFile(otherSetup), "another program's setup");
}

// A document as earlier builds wrote it (nothing counted but the engine copy)
// still removes its product. A file it names in the system directory stays:
// without a count, nothing tells it from the system's own.
TEST_F(TrustedRemoval, ADocumentOfAnEarlierBuildStillRemovesItsProduct) {
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), EngineCopy().c_str(), FALSE));
    ASSERT_EQ(
        RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, EngineCopy().c_str(), REG_DWORD, "\x01\x00\x00\x00", 4),
        ERROR_SUCCESS);
    TScratchDirectory scratch;
    const std::string directory = scratch.path() + "Old Product";
    const std::string file = scratch.Write("Old Product\\old.txt", "old");
    const std::string systemFile = WriteSystemFile("tarvo-old-product.dll", "old library");
    const std::string key = ListEntryKey(kProduct);
    const std::string document = DocumentPath(kProduct);
    WriteFile(document,
              Utf16Bytes(ToWide("<?xml version=\"1.0\" encoding=\"UTF-16\"?><TarvoRemoval "
                                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">"
                                "<deletion deletionType=\"Directory\" deletionPath=\"" +
                                directory +
                                "\"/>"
                                "<deletion deletionType=\"File\" deletionPath=\"" +
                                file +
                                "\"/>"
                                "<deletion deletionType=\"File\" deletionPath=\"" +
                                systemFile +
                                "\"/>"
                                "<deletion deletionType=\"RegistryKey\" deletionPath=\"\\" +
                                key +
                                "\"/>"
                                "</TarvoRemoval>")));
    const std::string command = EngineCopy() + " /u \"" + document + "\"";
    CreateMachineKey(key);
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), "UninstallString", REG_SZ, command.c_str(),
                              static_cast<DWORD>(command.size() + 1)),
              ERROR_SUCCESS);

    RemoveSuccessfully(StoredUninstallCommand(kProduct));

    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(directory));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, key));
    EXPECT_FALSE(FileExists(document));
    EXPECT_EQ(SharedDllCount(EngineCopy()), std::nullopt);
    EXPECT_NE(PendingOperations().find("Tarvo.exe"), std::string::npos);
    EXPECT_EQ(ReadFile(systemFile), "old library");
}

}  // namespace
}  // namespace tarvo::test
