/*
 * Kills a run at a chosen instant, follows it with a removal, an installation and another removal,
 * and compares the machine with the one an unkilled run leaves. A scenario says how to prepare the
 * machine, what to kill and which places to compare. The constructor of TKillSweep makes the
 * unkilled run and keeps its log, duration and snapshot; Try repeats the same steps with a kill in
 * between. SweepInstants derives the instants from that reference, and TSweepTally counts those
 * that held. The runs share the real system folder, the registry and one log path, so sweeps must
 * go one after another.
 */
#include "KillSweep.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "PalmSetup.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/PrivateTempFolder.h"
#include "support/PendingRenames.h"

namespace tarvo::test {
namespace {

// The product's settings, the clean-up and the checks are built from the same names. A place the
// settings write to but the clean-up misses would carry over from one instant to the next.
constexpr char kProduct[] = "Tarvo Sweep";
constexpr char kFolder[] = "C:\\Tarvo Sweep";
constexpr char kValueKey[] = "Software\\Tarvo Sweep";
constexpr char kTheirLibrary[] = "SweepShared.dll";
constexpr char kNewLibrary[] = "SweepNew.dll";

// The counter's frequency does not change while the system runs, so it is read once. Multiplying
// before dividing keeps the small differences: at 10,000,000 ticks a second, 25 ticks give 2
// microseconds, where dividing first would give 0.
LONGLONG Microseconds() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1000000 / frequency;
}

// Takes only lines that have their line end, so a last line still being written is left out: of a,
// b and an unfinished c it gives a and b.
std::vector<std::string> LogLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = ReadFile(path);
    for (std::string::size_type start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Counts by the same rule as LogLines, so a position found in the reference log can be awaited in
// the log of a later run. Try calls it over and over while the log grows.
size_t LineCount(const std::string& path) {
    const std::string text = ReadFile(path);
    size_t lines = 0;
    for (std::string::size_type at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    return lines;
}

// Keeps a path with spaces, such as that of Setup Sweep.exe, one argument of the command line.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A run to its end without a box; answers the exit code (-1: it timed out,
// -2: it would not start). Wine now and then refuses to start a program at once
// after another was killed: it is started again, as a person would.
long RunQuietly(const std::string& commandLine, const std::string& directory = "") {
    // Only a failed start is repeated, up to five times with 200 ms between. Once the program has
    // started, its exit code is the answer, whatever it is, and it gets two minutes to end.
    for (int attempt = 0; attempt < 5; ++attempt) {
        TProgramUnderTest run(commandLine + " /quiet /norestart", directory);
        if (run.started()) return run.WaitForExit(120000);
        Sleep(200);
    }
    return -2;
}

// 3010 is Windows' code for success with a restart still required; under /norestart the run
// reports it instead of restarting.
bool Succeeded(long exitCode) { return exitCode == 0 || exitCode == 3010; }

// Read anew at each call, because the entry comes and goes with the runs. FollowUp takes an empty
// answer to mean that the entry is gone.
std::string QuietRemovalCommand(const std::string& productName) {
    return ReadRegistryString(HKEY_LOCAL_MACHINE, ListEntryKey(productName), "UninstallString");
}

// A file with both its times set: one another program wrote after making it
// stays (changed), one it left as made gives way to the product's.
void WriteForeignFile(const std::string& path, const std::string& content, bool changedSinceMade) {
    WriteFile(path, content);
    // Opened again after the writing, which would itself move the last write time.
    const TFileHandle file(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    // Fixed times rather than the current ones, so the file is the same before each run.
    FILETIME made{0x10000000, 0x01d00000}, written = made;
    // One step of the high half is 2 to the 32nd units of 100 ns, about seven minutes after the
    // making.
    if (changedSinceMade) written.dwHighDateTime += 1;
    SetFileTime(file.get(), &made, nullptr, &written);
}

std::string SystemFile(const std::string& name) { return JoinPath(GetSystemFolder(), name); }

// Takes any ending after .un, in either case, so Tarvo Sweep.un0 goes. The dot right after the
// name keeps the documents of Tarvo Sweep Palm out of it.
void DeleteProductDocuments(const std::string& productName) {
    for (const auto& name : DirectoryEntries(GetSystemFolder()))
        if (StartsWith(LowerCase(name), LowerCase(productName) + ".un")) DeleteFileA(SystemFile(name).c_str());
}

// The product's list entry, documents, folder and values, the engine copy, and
// the counts of the engine copy and of the paths named.
void RemoveProductTraces(const char* product, const char* folder, const char* valueKey,
                         std::vector<std::string> counted) {
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, ListEntryKey(product));
    DeleteProductDocuments(product);
    RemoveTree(folder);
    DeleteRegistryTree(HKEY_CURRENT_USER, valueKey);
    const std::string engineCopy = SystemFile("Tarvo.exe");
    // The list was taken by value, so the engine's two paths can be added without touching the
    // caller's.
    counted.insert(counted.end(), {engineCopy, engineCopy + ".new"});
    // Often there is no such count; the failed deletion is then just what is wanted, and its
    // result is not looked at.
    for (const auto& path : counted) RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, path.c_str());
    DeleteFileA(engineCopy.c_str());
    DeleteFileA((engineCopy + ".new").c_str());
}

// Everything a run of the product can leave, taken away, and the other
// programs' files and counts as they were.
void CleanDesktopBase() {
    // The order matters: this removes the whole product folder, so the other program's readme can
    // only be written after it.
    RemoveProductTraces(kProduct, kFolder, kValueKey, {SystemFile(kNewLibrary), std::string(kFolder) + "\\readme.txt"});
    DeleteFileA(SystemFile(kNewLibrary).c_str());
    // Matched in either case. One left by a killed run would still lie in the system folder, which
    // the snapshot covers, when the next instant is compared.
    for (const auto& name : DirectoryEntries(GetSystemFolder()))
        if (StartsWith(LowerCase(name), "tvo") && LowerCase(name).ends_with(".tmp"))
            DeleteFileA(SystemFile(name).c_str());
    // Another program's counted library, and an uncounted file of another program in the product's folder.
    WriteForeignFile(SystemFile(kTheirLibrary), "their library", false);
    // The four bytes are the DWORD 1, lowest byte first: the one use the other program has
    // counted.
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, SystemFile(kTheirLibrary).c_str(), REG_DWORD,
                    "\x01\x00\x00\x00", 4);
    CreateDirectoryA(kFolder, nullptr);
    // Marked as changed, so it stays when the product brings its own readme. The library above is
    // not, and MissingOfDesktopProduct expects the product's content in its place.
    WriteForeignFile(std::string(kFolder) + "\\readme.txt", "their readme", true);
}

// Name and destination go in unescaped, so neither may hold a character that XML reserves.
std::string FileElement(const std::string& name, const std::string& destination) {
    return "<installationFile><fileName>" + name + "</fileName><destination>" + destination +
           "</destination></installationFile>";
}

// The data is the word set, which MissingOfDesktopProduct reads back for the value Kept.
std::string ValueElement(const std::string& name) {
    return std::string("<value><rootKey>HKEY_CURRENT_USER</rootKey><hivePath>") + kValueKey + "</hivePath><Name>" +
           name + "</Name><valueType>stringValue</valueType><stringValue>set</stringValue></value>";
}

// Writes the files and the settings that name them. The number of part files must be at least 1,
// as the check afterwards looks for part0.txt. The second form has the same product name with one
// more file, in a folder of its own, and one more value.
std::shared_ptr<TProductFolder> DesktopProduct(int files, bool second) {
    auto product = std::make_shared<TProductFolder>();
    std::string elements = FileElement("readme.txt", kFolder) + FileElement(kTheirLibrary, "$SYSDIR") +
                           FileElement(kNewLibrary, "$SYSDIR") + FileElement("app.txt", kFolder);
    product->Write("readme.txt", "our readme");
    product->Write(kTheirLibrary, "our library");
    // Large enough that a kill lands in its copy.
    product->Write(kNewLibrary, std::string(8 << 20, 'n'));
    product->Write("app.txt", "the program");
    for (int i = 0; i < files; ++i) {
        const std::string name = "part" + std::to_string(i) + ".txt";
        product->Write(name, "part " + std::to_string(i));
        elements += FileElement(name, std::string(kFolder) + "\\Data");
    }
    std::string values = ValueElement("Kept");
    if (second) {
        product->Write("extra.txt", "the second version's");
        elements += FileElement("extra.txt", std::string(kFolder) + "\\More");
        values += ValueElement("Added");
    }
    product->Settings(std::string("<productName>") + kProduct + "</productName><silentMode>true</silentMode>" +
                      elements + "<registryChanges>" + values + "</registryChanges>");
    return product;
}

// What of the desktop product is not installed (another program's readme stays theirs).
std::vector<std::string> MissingOfDesktopProduct() {
    // An empty answer means installed. Of the part files only part0.txt is looked for by name; the
    // content of them all enters the snapshot through the hashed product folder.
    std::vector<std::string> missing;
    for (const auto& file :
         {std::string(kFolder) + "\\app.txt", std::string(kFolder) + "\\Data\\part0.txt", SystemFile(kNewLibrary)})
        if (!FileExists(file)) missing.push_back(file);
    if (ReadFile(SystemFile(kTheirLibrary)) != "our library") missing.push_back("our library over theirs");
    if (ReadRegistryString(HKEY_CURRENT_USER, kValueKey, "Kept") != "set") missing.push_back("the registry value");
    return missing;
}

// A run of the product's engine that installs it, killed, and installed again after.
TSweepScenario InstallationOf(const std::string& productName, std::shared_ptr<TProductFolder> product,
                              std::function<void()> cleanBase, const std::string& valueKey) {
    TSweepScenario scenario;
    scenario.productName = productName;
    scenario.cleanBase = std::move(cleanBase);
    scenario.prepare = [] {};
    // A function and not a text because a removal's command can only be read once prepare has made
    // the list entry. Here the engine's path is known already and is copied in.
    scenario.killedCommand = [engine = product->Engine()] { return Quoted(engine); };
    scenario.killedDirectory = product->path();
    scenario.installCommand = Quoted(product->Engine());
    scenario.installDirectory = product->path();
    scenario.places = {{}, {GetSystemFolder()}, InstallationKeys()};
    scenario.places.Keys.push_back({HKEY_CURRENT_USER, valueKey});
    // Keeps the product folder object alive as long as the scenario, whose commands hold only its
    // path.
    scenario.folders = {product};
    return scenario;
}

// The installation done beforehand and its removal killed instead.
TSweepScenario RemovalOf(TSweepScenario scenario) {
    // Both values are copied into the function, since the scenario they come from is moved out on
    // return. The install command itself stays as it was, for the installation in FollowUp.
    scenario.prepare = [command = scenario.installCommand, folder = scenario.installDirectory] {
        RunQuietly(command, folder);
    };
    // Looks the command up when called, by when prepare has installed the product; now there may
    // be no entry.
    scenario.killedCommand = [name = scenario.productName] { return QuietRemovalCommand(name); };
    scenario.killedDirectory = "";
    // What an installation must leave is now checked before the killed run. After a removal
    // nothing of it is expected, so the later check is cleared, which must come after this copy.
    scenario.missingAfterPrepare = scenario.missingAfterRun;
    scenario.missingAfterRun = {};
    return scenario;
}

// The two libraries are hashed by name because they lie in the system folder, outside the tree
// whose content is hashed.
TSweepScenario DesktopBase(std::shared_ptr<TProductFolder> product) {
    TSweepScenario scenario = InstallationOf(kProduct, std::move(product), CleanDesktopBase, kValueKey);
    scenario.hashedTrees = {kFolder};
    scenario.hashedFiles = {SystemFile(kTheirLibrary), SystemFile(kNewLibrary)};
    scenario.missingAfterRun = MissingOfDesktopProduct;
    return scenario;
}

// Kept apart from the desktop product's names, so that neither clean-up touches the other's
// folder, values or documents. The engine copy in the system folder is common to both.
constexpr char kPalmProduct[] = "Tarvo Sweep Palm";
constexpr char kPalmFolder[] = "C:\\Tarvo Sweep Palm";
constexpr char kPalmValueKey[] = "Software\\Tarvo Sweep Palm";
constexpr char kConduitCreator[] = "Swep";

// The call journal lies outside the places compared: a killed run's calls stay in it.
std::string PalmJournal() { return JoinPath(GetTempFolder(), "tarvo-killsweep-journal.txt"); }

// The stand-in Palm Desktop afresh with two HotSync users, the first with a
// card, and what a run of the Palm product can leave taken away.
void CleanPalmBase() {
    RemoveProductTraces(kPalmProduct, kPalmFolder, kPalmValueKey, {std::string(kPalmFolder) + "\\sweepconduit.dll"});
    standin::TStandInSetup setup;
    // Alice has the only card, so the check for card.pdb looks in her card queue alone, while the
    // other files are expected for both users.
    setup.Users = {{"Alice", 0, "", {{"SD Card"}}}, {"Bob"}};
    setup.JournalPath = PalmJournal();
    standin::InstallStandIn(setup);
    TRegistryKey shared;
    // Opens the key or makes it when it is absent, so it exists before each run whether or not
    // anything was counted earlier.
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, nullptr, 0, KEY_READ, nullptr, shared.receive(), nullptr);
}

// The further elements go in as they are, inside the file's own element; card.pdb gets its card
// settings and its group this way.
std::string PalmFile(const std::string& name, const std::string& more = "") {
    return "<installationFile><fileName>" + name + "</fileName><destination>$PALM_DEVICE</destination>" + more +
           "</installationFile>";
}

// Handheld files for both users (one large enough that a kill lands in its
// queueing), one forced onto the card, a conduit that is also a notifier and a
// registry file. Not silent, with a file group: the unattended wizard's feature
// page takes the card by default.
std::shared_ptr<TProductFolder> PalmProduct() {
    auto product = std::make_shared<TProductFolder>();
    // Copied under the name that the settings, the shared count and the notifier check use.
    product->CopyBuilt("selfregistering.dll", "sweepconduit.dll");
    product->Write("app.prc", "the handheld program");
    product->Write("big.pdb", std::string(8 << 20, 'p'));
    product->Write("card.pdb", "for the card");
    // The import format needs its header line and the empty line after it. The key lies below the
    // product's value key, so the clean-up of that tree takes the imported value along.
    product->Write("values.reg", std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\") + kPalmValueKey +
                                     "\\FromFile]\r\n\"Imported\"=\"yes\"\r\n");
    product->Settings(std::string("<productName>") + kPalmProduct + "</productName><defaultPCInstallationPath>" +
                      kPalmFolder + "</defaultPCInstallationPath>" +
                      "<installationFile><fileName>sweepconduit.dll</fileName><destination>$USERINSTALLDIR"
                      "</destination><registerAsNotifier>true</registerAsNotifier><conduit><fileName>"
                      "sweepconduit.dll</fileName><creatorID>" +
                      kConduitCreator + "</creatorID><priority>2</priority></conduit></installationFile>" +
                      PalmFile("app.prc") + PalmFile("big.pdb") +
                      "<fileGroup><id>1</id><description>Card</description></fileGroup>" +
                      PalmFile("card.pdb",
                               "<cardInstallable>true</cardInstallable><forceCardInstallation>true"
                               "</forceCardInstallation><fileGroup>1</fileGroup>") +
                      "<registryChanges><registryFile><fileName>values.reg</fileName></registryFile>"
                      "</registryChanges>");
    return product;
}

// What of the Palm product is not installed, for both users and the card.
std::vector<std::string> MissingOfPalmProduct() {
    // Looks for five queued files: two for each of the two users and the one on the card.
    std::vector<std::string> missing;
    std::vector<std::string> queued;
    for (const char* user : {"Alice", "Bob"})
        for (const char* name : {"app.prc", "big.pdb"})
            queued.push_back(JoinPath(standin::InstallQueueDirectory(user), name));
    queued.push_back(JoinPath(standin::CardQueueDirectory("Alice", standin::kFirstSlotRef), "card.pdb"));
    for (const auto& file : queued)
        if (!FileExists(file)) missing.push_back(file);
    if (standin::ConduitEntryKey(kConduitCreator).empty()) missing.push_back("the conduit");
    const auto notifiers = standin::RegisteredNotifiers();
    // Compares only the lowercased end of each path, so neither the folder nor the case of the
    // registered notifier matters.
    if (std::none_of(notifiers.begin(), notifiers.end(),
                     [](const std::string& path) { return LowerCase(path).ends_with("sweepconduit.dll"); }))
        missing.push_back("the notifier");
    if (ReadRegistryString(HKEY_CURRENT_USER, std::string(kPalmValueKey) + "\\FromFile", "Imported") != "yes")
        missing.push_back("the registry file's value");
    return missing;
}

// The folders packed setup programs unpack into, in the temporary folder.
std::vector<std::string> UnpackingFolders() {
    // Gives bare names, so a caller that needs a path must join them to the temporary folder.
    std::vector<std::string> folders;
    for (const auto& name : DirectoryEntries(GetTempFolder()))
        if (StartsWith(name, kUnpackingFolderPrefix)) folders.push_back(name);
    return folders;
}

// FNV-1a, as the snapshot hashes files.
std::string Hash(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    // The bytes are read as unsigned: a signed char of 0xFF would widen to 64 set bits and change
    // the whole hash instead of its lowest byte.
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return std::to_string(hash);
}

}  // namespace

TSweepScenario DesktopScenario(int files) { return DesktopBase(DesktopProduct(files, false)); }

// Installs the first form with two part files, then kills the second form with three over it. What
// is new to the killed run is part2.txt, extra.txt and the value Added.
TSweepScenario OverItselfScenario() {
    const auto first = DesktopProduct(2, false);
    TSweepScenario scenario = DesktopBase(DesktopProduct(3, true));
    scenario.prepare = [first] { RunQuietly(Quoted(first->Engine()), first->path()); };
    scenario.folders.push_back(first);
    return scenario;
}

// The moments are read from the machine itself. Each condition must be false once prepare has
// installed the product; one that held from the start would kill the removal at once instead of at
// its step.
TSweepScenario RemovalScenario() {
    TSweepScenario scenario = RemovalOf(DesktopBase(DesktopProduct(3, false)));
    scenario.moments = {
        {"the product's first file is gone", [] { return !FileExists(std::string(kFolder) + "\\app.txt"); }},
        {"its library is gone", [] { return !FileExists(SystemFile(kNewLibrary)); }},
        {"its folder is gone", [] { return !DirectoryExists(std::string(kFolder) + "\\Data"); }},
        {"the list entry is gone", [] { return !ListEntryExists(); }},
    };
    return scenario;
}

// The HotSync directory is taken from a setup with its defaults, which fits because CleanPalmBase
// leaves that field unset.
TSweepScenario PalmScenario() {
    TSweepScenario scenario = InstallationOf(kPalmProduct, PalmProduct(), CleanPalmBase, kPalmValueKey);
    scenario.hashedTrees = {kPalmFolder, standin::TStandInSetup{}.HotSyncDirectory};
    scenario.missingAfterRun = MissingOfPalmProduct;
    return scenario;
}

// Bob's big.pdb stands for all the queued files. The list entry is looked up by the Palm product's
// name here, since ListEntryExists asks for the desktop product.
TSweepScenario PalmRemovalScenario() {
    TSweepScenario scenario = RemovalOf(PalmScenario());
    scenario.moments = {
        {"the conduit is gone", [] { return standin::ConduitEntryKey(kConduitCreator).empty(); }},
        {"the queued files are gone", [] { return !FileExists(standin::InstallQueueDirectory("Bob") + "\\big.pdb"); }},
        {"the list entry is gone", [] { return !RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey(kPalmProduct)); }},
    };
    return scenario;
}

// The packed program must install the desktop product under the same names, as the clean-up, the
// compared places and the check afterwards are those of DesktopBase. Both commands DesktopBase
// made from the folder's engine are replaced below.
TSweepScenario PackedScenario() {
    // The download folder; the desktop product's places and base.
    const auto downloads = std::make_shared<TProductFolder>();
    TSweepScenario scenario = DesktopBase(downloads);
    // The name is appended without a separator, so path() has to end in one.
    const std::string setup = downloads->path() + "Setup Sweep.exe";
    CopyFileA((BinaryDirectory() + "launcher-packages\\sweep.exe").c_str(), setup.c_str(), FALSE);
    scenario.killedCommand = [setup] { return Quoted(setup); };
    scenario.killedDirectory = downloads->path();
    scenario.installCommand = Quoted(setup);
    scenario.installDirectory = downloads->path();
    // The temporary folder is not among the compared places, so the folders left there enter the
    // snapshot as items of their own.
    scenario.observed = [] {
        std::vector<std::string> left = UnpackingFolders();
        for (auto& name : left) name = "an unpacking folder " + name;
        return left;
    };
    // Makes a condition for one file in the first unpacking folder found. Only the pointer to the
    // name is kept, so it must be a literal or something else that lasts as long as the scenario.
    const auto unpacked = [](const char* name) {
        return [name] {
            const auto folders = UnpackingFolders();
            return !folders.empty() && FileExists(JoinPath(JoinPath(GetTempFolder(), folders.front()), name));
        };
    };
    // A file counts as soon as it exists, not when it is complete, so the large library's moment
    // falls while its content is still being written.
    scenario.moments = {
        {"its unpacking folder is made", [] { return !UnpackingFolders().empty(); }},
        {"the engine is unpacked", unpacked("Tarvo.exe")},
        {"the large library is unpacking", unpacked("SweepNew.dll")},
        {"the settings are unpacked", unpacked("settings.xml")},
    };
    return scenario;
}

// Goes through the whole course once without a kill. What goes wrong is gathered in problems_
// rather than thrown, so a caller must see that ReferenceProblems is empty before it relies on
// Try.
TKillSweep::TKillSweep(TSweepScenario scenario)
    : scenario_(std::move(scenario)), logPath_(JoinPath(GetTempFolder(), "tarvo-killsweep.log")) {
    scenario_.cleanBase();
    scenario_.prepare();
    AddMissing(scenario_.missingAfterPrepare, "before the run");
    DeleteFileA(logPath_.c_str());
    // Taken after prepare, so the duration covers only the run to be killed, from its start to its
    // end; SweepInstants spreads its timed instants over it.
    const LONGLONG start = Microseconds();
    const long exitCode =
        RunQuietly(scenario_.killedCommand() + " /log " + Quoted(logPath_), scenario_.killedDirectory);
    duration_ = Microseconds() - start;
    log_ = LogLines(logPath_);
    if (!Succeeded(exitCode)) problems_.push_back("the run without a kill ended " + std::to_string(exitCode));
    AddMissing(scenario_.missingAfterRun, "after the run");
    // Must come before the snapshot: Try also compares after this course, and a reference taken
    // earlier would show another stage.
    const std::vector<std::string> followUp = FollowUp();
    problems_.insert(problems_.end(), followUp.begin(), followUp.end());
    reference_ = Snapshot();
}

// Leaves the machine in the scenario's base state, not with what the last run left on it.
TKillSweep::~TKillSweep() { scenario_.cleanBase(); }

void TKillSweep::AddMissing(const std::function<std::vector<std::string>()>& missing, const std::string& when) {
    // An unset check means that nothing is expected at this point, as after a removal.
    if (!missing) return;
    for (const auto& thing : missing()) problems_.push_back(when + ", missing: " + thing);
}

// Gives the number of lines up to and including the first match, ready to be used as an instant's
// logLines: a match at index 4 gives 5, and Try then waits for five whole lines. 0 means that no
// line holds the text.
size_t TKillSweep::StepOf(const std::string& text) const {
    for (size_t i = 0; i < log_.size(); ++i)
        if (log_[i].find(text) != std::string::npos) return i + 1;
    return 0;
}

// The course after the killed run: the entry's removal, an installation and its removal. Each bad
// ending becomes a line of text and the course goes on, so one call can report several.
std::vector<std::string> TKillSweep::FollowUp() {
    std::vector<std::string> problems;
    // Started again from the list entry while it stays, as a person would.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string command = QuietRemovalCommand(scenario_.productName);
        // The usual way out: after a removal that worked, the second pass finds no command. A
        // failed attempt stays noted even if a later one succeeds.
        if (command.empty()) break;
        const long exitCode = RunQuietly(command);
        if (!Succeeded(exitCode)) problems.push_back("the list entry's removal ended " + std::to_string(exitCode));
    }
    if (!QuietRemovalCommand(scenario_.productName).empty()) problems.push_back("the list entry stays");
    const long installed = RunQuietly(scenario_.installCommand, scenario_.installDirectory);
    if (!Succeeded(installed)) problems.push_back("the next installation ended " + std::to_string(installed));
    // The command is read again, as the installation has just written a new entry.
    const long removed = RunQuietly(QuietRemovalCommand(scenario_.productName));
    if (!Succeeded(removed)) problems.push_back("its removal ended " + std::to_string(removed));
    return problems;
}

TMachineSnapshot TKillSweep::Snapshot() const {
    TMachineSnapshot items = TakeMachineSnapshot(scenario_.places);
    items.merge(TakeContentSnapshot(scenario_.hashedTrees));
    // Each file gives a line in either state, its hash or the word missing, so a lost file and a
    // changed one both differ from the reference.
    for (const auto& file : scenario_.hashedFiles)
        items.insert(LowerCase(file) + (FileExists(file) ? " #" + Hash(ReadFile(file)) : " missing"));
    // The engine copy is left out of the places (a removal run from it may leave
    // it to the next start), but not what it holds while it is there.
    const std::string engineCopy = SystemFile("Tarvo.exe");
    // Compares only the sizes with the built engine, which is enough to find a copy that was cut
    // short.
    if (FileExists(engineCopy) && ReadFile(engineCopy).size() != ReadFile(BinaryDirectory() + "Tarvo.exe").size())
        items.insert("a damaged engine copy");
    if (scenario_.observed)
        for (const auto& item : scenario_.observed()) items.insert(item);
    return items;
}

// An empty answer means that the instant held. Otherwise it gives the follow-up's problems first
// and then what differs from the reference.
std::vector<std::string> TKillSweep::Try(const TKillInstant& instant) {
    scenario_.cleanBase();
    scenario_.prepare();
    // Lines left from the run before would satisfy the wait for log lines at once, and the kill
    // would come too early.
    DeleteFileA(logPath_.c_str());
    {
        const std::string command = scenario_.killedCommand() + " /quiet /norestart /log " + Quoted(logPath_);
        auto run = std::make_unique<TProgramUnderTest>(command, scenario_.killedDirectory);
        // Wine now and then refuses a start right after a kill: started again.
        for (int attempt = 0; attempt < 5 && !run->started(); ++attempt) {
            Sleep(200);
            run = std::make_unique<TProgramUnderTest>(command, scenario_.killedDirectory);
        }
        // Termination and quota are the rights that putting a process into a job requires; the
        // waits below need the right to synchronize.
        const TKernelHandle process(
            OpenProcess(PROCESS_TERMINATE | PROCESS_SET_QUOTA | SYNCHRONIZE, FALSE, run->processId()));
        if (!run->started() || !process) return {"the run did not start"};
        // What the run starts (regedit) goes with it, as at a power cut: left
        // alone, one that lost its file waits on a box for good.
        const TKernelHandle job(CreateJobObjectA(nullptr, nullptr));
        const bool inJob = job && AssignProcessToJobObject(job.get(), process.get());
        // Waits until each condition the instant sets is met; with neither set it does not wait at
        // all. It polls without sleeping so as not to miss a short moment, and stops when the run
        // ends by itself, so a moment that never comes cannot hang the sweep.
        while ((instant.logLines > 0 && LineCount(logPath_) < instant.logLines) ||
               (instant.reached && !instant.reached()))
            if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) break;
        // Counted from the moment the conditions were met. The loop spins because Sleep works in
        // milliseconds and the delays can be far shorter.
        const LONGLONG until = Microseconds() + instant.delayMicroseconds;
        while (Microseconds() < until && WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0) {
        }
        // The job takes the run and what it has started. Where the run could not be put into the
        // job, or the job cannot be ended, at least the run itself is killed.
        if (!inJob || !TerminateJobObject(job.get(), 9)) TerminateProcess(process.get(), 9);
        // Termination only begins with the call above; the follow-up must not start while the
        // process still holds its files.
        WaitForSingleObject(process.get(), 10000);
    }
    // The block has closed the process and job handles, so the follow-up begins with none of them
    // held.
    std::vector<std::string> differences = FollowUp();
    const auto found = SnapshotDifferences(reference_, Snapshot());
    differences.insert(differences.end(), found.begin(), found.end());
    return differences;
}

// Keeps held plus the number of failures equal to tried. A failure is one text: the instant, then
// each difference on an indented line of its own.
void TSweepTally::Add(const std::string& instant, const std::vector<std::string>& differences) {
    ++tried;
    if (differences.empty()) {
        ++held;
        return;
    }
    std::string text = instant + ":";
    for (const auto& difference : differences) text += "\n    " + difference;
    failures.push_back(text);
}

std::string TSweepTally::Summary() const {
    return std::to_string(held) + " of " + std::to_string(tried) + " instants held";
}

// Joins three kinds of instants: each log line with each delay, each moment with each delay, and
// count instants spread over the run's time. A log of 40 lines, 3 delays, 4 moments and a count of
// 10 give 120 + 12 + 10 = 142.
std::vector<TKillInstant> SweepInstants(const TKillSweep& sweep, const std::vector<LONGLONG>& delays, size_t count) {
    std::vector<TKillInstant> instants;
    // Counts from 1, since 0 stands for an instant that waits for no log line.
    for (size_t line = 1; line <= sweep.ReferenceLog().size(); ++line)
        for (const LONGLONG delay : delays) instants.push_back({line, delay});
    for (const auto& [moment, reached] : sweep.Scenario().moments)
        for (const LONGLONG delay : delays) instants.push_back({0, delay, moment, reached});
    // For a run of 1,000,000 microseconds and a count of 4 the instants are 0, 250000, 500000 and
    // 750000; the end itself is left out. With a count of 0 the loop, and so the division, is not
    // reached.
    for (size_t i = 0; i < count; ++i)
        instants.push_back(
            {0, sweep.ReferenceMicroseconds() * static_cast<LONGLONG>(i) / static_cast<LONGLONG>(count)});
    return instants;
}

// Asks for the desktop product only.
bool ListEntryExists() { return RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct)); }

std::string InstantText(const TKillInstant& instant) {
    if (!instant.moment.empty()) return std::to_string(instant.delayMicroseconds) + " us after " + instant.moment;
    return instant.logLines ? "after log line " + std::to_string(instant.logLines) + " and " +
                                  std::to_string(instant.delayMicroseconds) + " us"
                            : std::to_string(instant.delayMicroseconds) + " us after the start";
}

// Text that is no number reads as 0, so an unset, unreadable, zero or negative setting gives the
// fallback.
size_t InstantsPerStep(size_t fallback) {
    const char* value = std::getenv("TARVO_KILLSWEEP_INSTANTS");
    const long number = value ? std::atol(value) : 0;
    return number > 0 ? static_cast<size_t>(number) : fallback;
}

}  // namespace tarvo::test
