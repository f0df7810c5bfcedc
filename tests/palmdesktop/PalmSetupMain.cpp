// palmsetup.exe: installs the stand-in Palm Desktop into the current prefix, or
// removes it again. See README.md for the options.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "PalmSetup.h"
#include "base/TextUtils.h"

using namespace tarvo::standin;

namespace {

// The defaults are spelled out here as text and must be kept in step with kFirstUserId,
// kFirstSlotRef and the initial values of TStandInSetup.
const char kUsage[] =
    "usage: palmsetup [options]      install the stand-in Palm Desktop\n"
    "       palmsetup /remove        remove it again\n"
    "  /dir <path>          HotSync directory (default C:\\Program Files\\Palm)\n"
    "  /variant <name>      lay a variant over the normal set (no-notifiers, no-cards, creator-fails)\n"
    "  /nouserdata          leave UserData.dll out\n"
    "  /userdatainsystem    put UserData.dll in the system directory instead\n"
    "  /nohsapi             leave hsAPI.dll out\n"
    "  /nosystemcondmgr     do not put CondMgr.dll in the system directory\n"
    "  /root <path>         directory of the users' data directories (default: the HotSync directory)\n"
    "  /journal <path>      call journal (default: journal.txt in the HotSync directory)\n"
    "  /fail <function>     that function answers -1001 and changes nothing (repeatable)\n"
    "  /from <path>         folder of the built normal set (default: palmdesktop beside palmsetup.exe)\n"
    "  /user <name>         add a HotSync user; the next options apply to the last user:\n"
    "    /id <number>       its user ID (default 100001 + its index)\n"
    "    /userdir <name>    its data directory, one folder below the root (default: from the name)\n"
    "    /slotinfofails     UmSlotGetInfo refuses this user's card information\n"
    "    /card <name>       add a card slot with this display name; the next options apply to it:\n"
    "      /slotref <number>  its slot reference (default 1001 + its position)\n"
    "      /media <code>      its media type: four characters (sdig) or a number (0x706E7073)\n"
    "      /notoffered        media type pnps: the slot is never offered for installation\n";

// Base 0 lets the prefix choose: "10" is 10, "0x10" is 16 and "010" is 8. Text after the digits,
// as in "12a", is refused; empty text needs its own test because strtoul stops at its end without
// complaint. A 0 is accepted, but InstallStandIn treats it as not given for /id and /slotref.
uint32_t ParseNumber(const std::string& text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0') throw std::invalid_argument("not a number: " + text);
    return static_cast<uint32_t>(value);
}

// Four characters are packed with the first in the high byte: "sdig" gives 0x73646967, which is
// kMediaTypeSd. A leading digit means a number even at that length, so "0x1F" is 31.
uint32_t ParseMediaType(const std::string& text) {
    if (text.size() == 4 && !(text[0] >= '0' && text[0] <= '9')) {
        uint32_t code = 0;
        // Without the cast a character above 127 could be sign-extended and overwrite the bytes
        // already collected.
        for (const char c : text) code = (code << 8) | static_cast<unsigned char>(c);
        return code;
    }
    return ParseNumber(text);
}

// A cursor that moves forward over the command line. Switch and Value advance the same position,
// so the argument after an option that takes a value is consumed as that value even if it starts
// with a slash.
class TArguments {
public:
    // Skips argv[0], the program's name.
    TArguments(int argc, char** argv) : arguments_(argv + 1, argv + argc) {}
    bool More() const { return next_ < arguments_.size(); }
    // Does not check for the end, so More() must have answered true. "/Dir" and "-dir" both come
    // back as "dir".
    std::string Switch() {
        std::string text = arguments_[next_++];
        if (text.empty() || (text[0] != '/' && text[0] != '-')) throw std::invalid_argument("not an option: " + text);
        return tarvo::LowerCase(text.substr(1));
    }
    // The option's name serves only for the error message.
    std::string Value(const std::string& option) {
        if (!More()) throw std::invalid_argument("/" + option + " needs a value");
        return arguments_[next_++];
    }

private:
    std::vector<std::string> arguments_;
    // The first argument not yet consumed.
    std::size_t next_ = 0;
};

// The reference points into setup.Users and holds only until the next user is added, so callers
// use it within one statement.
TStandInUser& LastUser(TStandInSetup& setup, const std::string& option) {
    if (setup.Users.empty()) throw std::invalid_argument("/" + option + " needs a /user before it");
    return setup.Users.back();
}

// Looks only at the last user's cards: after "/user A /card X /user B", a /slotref is refused
// because B has no card yet.
TStandInCard& LastCard(TStandInSetup& setup, const std::string& option) {
    TStandInUser& user = LastUser(setup, option);
    if (user.Cards.empty()) throw std::invalid_argument("/" + option + " needs a /card before it");
    return user.Cards.back();
}

// Applies one option; answers false for /remove.
bool ApplyOption(TArguments& arguments, TStandInSetup& setup) {
    // An option given twice replaces its earlier value, except /fail, /user and /card, which
    // append. /nouserdata and /userdatainsystem set the same field, so the later one wins.
    const std::string option = arguments.Switch();
    // Options before /remove have been parsed but have no effect, and those after it are not read.
    if (option == "remove") return false;
    if (option == "dir")
        setup.HotSyncDirectory = arguments.Value(option);
    else if (option == "variant")
        setup.Variant = arguments.Value(option);
    else if (option == "nouserdata")
        setup.UserData = TLibraryPlace::Nowhere;
    else if (option == "userdatainsystem")
        setup.UserData = TLibraryPlace::SystemDirectory;
    else if (option == "nohsapi")
        setup.HsApi = false;
    else if (option == "nosystemcondmgr")
        setup.CondMgrInSystemDirectory = false;
    else if (option == "root")
        setup.RootDirectory = arguments.Value(option);
    else if (option == "journal")
        setup.JournalPath = arguments.Value(option);
    else if (option == "fail")
        setup.FailingFunctions.push_back(arguments.Value(option));
    else if (option == "from")
        setup.SetDirectory = arguments.Value(option);
    else if (option == "user")
        setup.Users.push_back({arguments.Value(option), 0, "", {}, false});
    else if (option == "id")
        LastUser(setup, option).Id = ParseNumber(arguments.Value(option));
    else if (option == "userdir")
        LastUser(setup, option).Directory = arguments.Value(option);
    else if (option == "slotinfofails")
        LastUser(setup, option).SlotInfoFails = true;
    else if (option == "card")
        LastUser(setup, option).Cards.push_back({arguments.Value(option), 0, kMediaTypeSd});
    else if (option == "slotref")
        LastCard(setup, option).SlotRef = ParseNumber(arguments.Value(option));
    else if (option == "media")
        LastCard(setup, option).MediaType = ParseMediaType(arguments.Value(option));
    else if (option == "notoffered")
        LastCard(setup, option).MediaType = kMediaTypeNotOffered;
    else
        throw std::invalid_argument("unknown option /" + option);
    return true;
}

// Expects the set-up that InstallStandIn answers; the one built from the command line still has
// zeros and empty paths where defaults belong.
void PrintSetup(const TStandInSetup& setup) {
    std::printf("HotSync directory: %s\n", setup.HotSyncDirectory.c_str());
    std::printf("journal: %s\n", setup.JournalPath.c_str());
    for (std::size_t index = 0; index < setup.Users.size(); ++index) {
        const TStandInUser& user = setup.Users[index];
        std::printf("user %u: \"%s\" ID %u, data directory %s\n", static_cast<unsigned>(index), user.Name.c_str(),
                    user.Id, tarvo::JoinPath(setup.RootDirectory, user.Directory).c_str());
        for (const auto& card : user.Cards)
            std::printf("  slot %u: \"%s\" media 0x%08X\n", card.SlotRef, card.DisplayName.c_str(), card.MediaType);
    }
}

}  // namespace

// Exit codes: 0 for success, 1 for a wrong command line, 2 when installing or removing failed or
// left something behind.
int main(int argc, char** argv) {
    TStandInSetup setup;
    try {
        TArguments arguments(argc, argv);
        while (arguments.More()) {
            if (!ApplyOption(arguments, setup)) {
                const auto leftovers = RemoveStandIn();
                for (const auto& path : leftovers) std::fprintf(stderr, "could not remove %s\n", path.c_str());
                return leftovers.empty() ? 0 : 2;
            }
        }
    } catch (const std::invalid_argument& error) {
        // Only a wrong command line brings the usage text. This handler has to stand before the
        // one for std::exception, which would otherwise catch these errors too.
        std::fprintf(stderr, "%s\n%s", error.what(), kUsage);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    try {
        // Only the completed set-up is printed, so output on stdout means that the installation
        // succeeded.
        PrintSetup(InstallStandIn(setup));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "set-up failed: %s\n", error.what());
        return 2;
    }
}
