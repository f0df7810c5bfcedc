/*
 * Describes the settings document as a tree of element rules and checks a parsed document against
 * it. BuildSchema assembles the tree from small rule builders, SettingsSchema keeps the one
 * instance, and TSchemaWalk goes down the document and the rules side by side. Problems are
 * collected as findings with the place of their node, so a bad value does not end the check.
 * Registry entries are the exception to the fixed tree: their elements may have other names, so
 * their rules are made during the walk.
 */
#include "settings/SettingsSchema.h"

#include <algorithm>

#include "base/Languages.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {
namespace {

using K = TValueKind;

// Without a kind the leaf is plain text, and CheckValue only asks that it hold no elements. The
// words count for the two choice kinds alone; a choice without words would refuse every text.
TElementRule Leaf(const char* name, TValueKind kind = K::Text, std::vector<std::string> words = {}) {
    return TElementRule{name, kind, {}, std::move(words)};
}

TElementRule Record(const char* name, std::vector<TElementRule> children) {
    return TElementRule{name, K::Record, std::move(children), {}};
}

// A record's texts in other languages: each translation names its language
// and gives some of the record's texts again.
TElementRule Translations(std::vector<TElementRule> texts) {
    // The tags come from LanguageTags, so the languages accepted here follow that list. The caller
    // passes only the texts that may be translated, and any other element in a translation is
    // reported as unknown.
    texts.insert(texts.begin(), Leaf("language", K::ChoiceAnyCase, LanguageTags()));
    return Record("translations", {Record("translation", std::move(texts))});
}

TElementRule ConduitEngineInstaller(const char* name) {
    return Record(name, {Leaf("fileName"), Leaf("runHidden", K::Bool)});
}

TElementRule Conduit() {
    return Record("conduit",
                  {Leaf("fileName"), Leaf("creatorID"), Leaf("priority", K::Int16), Leaf("file"), Leaf("directory"),
                   Leaf("remote"), Leaf("name"), Leaf("user"), Leaf("info"), Record("COMSettings", {Leaf("COMClient")}),
                   Record("JavaSettings", {Leaf("ClassPath"), Leaf("ClassName")})});
}

// The two word lists differ in strictness: shortCutKeyModifiers wants the exact capitals, so
// "Ctrl" is refused, while windowState also takes "Normal".
TElementRule Shortcut() {
    return Record("shortCut", {Leaf("description"), Leaf("parameters"), Leaf("startupDirectory"), Leaf("shortCutKey"),
                               Leaf("shortCutKeyModifiers", K::Choice,
                                    {"SHIFT", "CTRL", "CTRLSHIFT", "ALT", "ALTSHIFT", "CTRLALT", "CTRLALTSHIFT"}),
                               Leaf("windowState", K::ChoiceAnyCase, {"normal", "minimized", "maximized"}),
                               Leaf("copyToDesktop", K::Bool), Leaf("copyToQuickLaunch", K::Bool), Leaf("iconPath"),
                               Leaf("iconIndex", K::Int)});
}

TElementRule InstallationFile() {
    return Record(
        "installationFile",
        {Leaf("fileName"), Leaf("destination"), Conduit(), Leaf("cardInstallable", K::Bool),
         Leaf("forceCardInstallation", K::Bool), Leaf("registerAsNotifier", K::Bool), Leaf("fileGroup", K::Int16),
         Leaf("registerDll", K::Bool), Leaf("fileDescription"), Leaf("installByDefault", K::Bool), Shortcut(),
         Record("executeAfterInstallation",
                {Leaf("parameters"), Leaf("doNotInstall", K::Bool), Leaf("onlyExecuteIfSelected", K::Bool),
                 Leaf("doNotWaitForCompletion", K::Bool)}),
         Translations({Leaf("fileDescription")})});
}

// A registry value's element may have any name; these are its children.
TElementRule RegistryValue(const std::string& name) {
    // The rule carries the element's own name so that messages about its children quote what the
    // document says.
    return TElementRule{name,
                        K::Record,
                        {Leaf("rootKey", K::Choice,
                              {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_USERS", "HKLM",
                               "HKCU", "HKCR", "HKU"}),
                         Leaf("hivePath"), Leaf("Name"), Leaf("valueType", K::Choice, {"stringValue", "integerValue"}),
                         Leaf("stringValue"), Leaf("integerValue", K::Int)},
                        {}};
}

TElementRule RegistryFile() { return Record("registryFile", {Leaf("fileName"), Leaf("conduitReplacementFilename")}); }

TElementRule BuildSchema() {
    // The empty name marks the top level, and Unknown words its messages by it. registryChanges
    // has no children here because WalkRegistryList picks a rule for each entry. A new setting has
    // to be added to this tree, or the check reports it as unknown.
    return Record(
        "",
        {Leaf("genDebugLog", K::Bool), Leaf("forceRebootAfterInstall", K::Bool),
         ConduitEngineInstaller("jSyncInstaller"), ConduitEngineInstaller("COMInstaller"), Leaf("productName"),
         Leaf("showFileGroupDetails", K::Bool),
         Record("preInstallationMessage",
                {Leaf("fileName"), Leaf("showLicenseAgreementRadioButtons", K::Bool), Leaf("caption"), Leaf("title"),
                 Leaf("defaultAcceptanceTo", K::Choice, {"Accept", "DoNotAccept"}),
                 Translations({Leaf("fileName"), Leaf("title"), Leaf("caption")})}),
         Record("postInstallationMessage", {Leaf("caption"), Leaf("title"), Leaf("fileName"),
                                            Translations({Leaf("fileName"), Leaf("title"), Leaf("caption")})}),
         Leaf("showFinalThankYouMessage", K::Bool), Leaf("showSummaryPage", K::Bool), Leaf("silentMode", K::Bool),
         Leaf("defaultPCInstallationPath"), Leaf("allowUserPathSelection", K::Bool),
         Record("silentModeOverrides", {Leaf("showUserSelection", K::Bool), Leaf("showPreInstallationMessage", K::Bool),
                                        Leaf("showPostInstallationMessage", K::Bool)}),
         Record("shortCutDefaults", {Leaf("defaultShortCutPath"), Leaf("allowUserShortcutPathPrompt", K::Bool)}),
         Record("fileGroup", {Leaf("id", K::Int16), Leaf("description"), Leaf("installByDefault", K::Bool),
                              Leaf("hideContents", K::Bool), Translations({Leaf("description")})}),
         InstallationFile(), TElementRule{"registryChanges", K::RegistryList, {}, {}}, Leaf("productVersion"),
         Leaf("publisher"), Leaf("publisherURL"),
         // The program the final page offers to start.
         Record("launchAfterInstallation", {Leaf("fileName"), Leaf("parameters")}),
         Record("wizardAppearance",
                {Leaf("windowTitle"), Leaf("welcomePicture"), Leaf("headerPicture"), Leaf("messageBoxCaption")})});
}

// Elements that may stand more than once in their parent.
bool MayRepeat(const std::string& name) {
    // Goes by the name alone, whatever the parent. Registry entries need no place here, since
    // WalkRegistryList does not look for repeats.
    return name == "fileGroup" || name == "installationFile" || name == "translation";
}

// Case-insensitive edit distance, for "did you mean".
size_t Distance(const std::string& a, const std::string& b) {
    const std::string x = LowerCase(a), y = LowerCase(b);
    // One row is enough: before round i, row[j] is the cost of turning the first i - 1 letters of
    // x into the first j letters of y. For "pat" and "path" the last row is 3, 2, 1, 0, 1, so the
    // distance is 1.
    std::vector<size_t> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= x.size(); ++i) {
        // Keeps the previous round's value to the upper left, which the next line overwrites.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            const size_t above = row[j];
            // The cheapest of dropping a letter of x, inserting one of y, or replacing one, which
            // is free when the letters match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// Where else in the schema an element of this exact name belongs ("installationFile").
std::string HomeOf(const TElementRule& rule, const std::string& name, const std::string& path = {}) {
    // Searches depth first, so the first home in schema order wins: "creatorID" gives
    // "installationFile/conduit", but "fileName", which has several homes, gives only
    // "jSyncInstaller". An empty result means no home was found.
    for (const auto& child : rule.children) {
        const std::string childPath = path.empty() ? child.name : path + "/" + child.name;
        if (child.name == name) return path.empty() ? "the top level" : path;
        const std::string home = HomeOf(child, name, childPath);
        if (!home.empty()) return home;
    }
    // The list has no children in the tree, so its entries are looked up separately:
    // "registryFile" gives "registryChanges" and "hivePath" gives "registryChanges/<value>". The
    // inner call serves only as a yes or no.
    if (rule.kind == K::RegistryList) {
        if (name == "registryFile" || !HomeOf(RegistryValue("value"), name).empty())
            return path + (name == "registryFile" ? "" : "/<value>");
    }
    return {};
}

// Walks a document without changing it and gathers the findings in document order. Walk handles
// records and passes lists and single values on by the rule's kind.
class TSchemaWalk {
public:
    std::vector<TSettingsFinding> findings;

    void Walk(const TXmlNode& node, const TElementRule& rule) {
        if (rule.kind == K::RegistryList) return WalkRegistryList(node);
        if (rule.kind != K::Record) return CheckValue(node, rule);
        // Starts empty for each element, so the same name under another parent is no repeat. A
        // repeated element is still walked, and errors in it are reported although it is not read.
        std::vector<std::string> seen;
        for (const auto& child : node.ChildNodes()) {
            if (!child.IsElement()) {
                Warn(node, "Text directly inside \"" + node.Name() + "\" is not read");
                continue;
            }
            const std::string name = child.Name();
            const auto known = std::find_if(rule.children.begin(), rule.children.end(),
                                            [&](const TElementRule& r) { return r.name == name; });
            if (known == rule.children.end()) {
                // An unknown element gets this one finding; without a rule for it, its contents
                // are not visited.
                Unknown(child, rule);
                continue;
            }
            if (std::find(seen.begin(), seen.end(), name) != seen.end() && !MayRepeat(name))
                Warn(child, "\"" + name + "\" is given more than once here; only the first is read");
            seen.push_back(name);
            Walk(child, *known);
        }
    }

private:
    void Add(TFindingKind kind, const TXmlNode& node, const std::string& message) {
        findings.push_back({kind, node.Where(), message});
    }
    void Warn(const TXmlNode& node, const std::string& message) { Add(TFindingKind::Warning, node, message); }
    void Fail(const TXmlNode& node, const std::string& message) { Add(TFindingKind::Error, node, message); }

    // Gives one warning, trying the surest explanation first. At the top level "ProductName"
    // differs only in letter case, "hideContents" belongs in "fileGroup", and "produktName" is
    // close enough to suggest "productName".
    void Unknown(const TXmlNode& child, const TElementRule& rule) {
        const std::string name = child.Name();
        const std::string here = rule.name.empty() ? "the top level" : "\"" + rule.name + "\"";
        for (const auto& known : rule.children) {
            if (SameText(known.name, name))
                return Warn(child, "Unknown element \"" + name + "\": names are case-sensitive; the known name is \"" +
                                       known.name + "\". It has no effect as written");
        }
        // Searches the whole schema, not just the rule at hand, because the element may belong in
        // a quite different branch.
        const std::string home = HomeOf(SettingsSchema(), name);
        if (!home.empty())
            return Warn(child, "\"" + name + "\" has no effect in " + here + "; it belongs in " +
                                   (home == "the top level" ? home : "\"" + home + "\""));
        const TElementRule* nearest = nullptr;
        // The strict comparison lets the earlier element win a tie. nearest stays null only for a
        // rule without children.
        for (const auto& known : rule.children)
            if (!nearest || Distance(name, known.name) < Distance(name, nearest->name)) nearest = &known;
        std::string message = "Unknown element \"" + name + "\" in " + here + " has no effect";
        // Longer names allow more slips: "fileName" with 8 letters allows 2 edits,
        // "defaultPCInstallationPath" with 25 allows 8. Beyond that a suggestion would be more
        // confusing than helpful.
        if (nearest && Distance(name, nearest->name) <= std::max<size_t>(2, nearest->name.size() / 3))
            message += "; did you mean \"" + nearest->name + "\"?";
        Warn(child, message);
    }

    void WalkRegistryList(const TXmlNode& node) {
        for (const auto& child : node.ChildNodes()) {
            if (!child.IsElement()) {
                // An error here, whereas Walk only warns about stray text: in this list the text
                // counts as an entry. It is reported at the list's own place.
                Fail(node, "Text inside \"registryChanges\" is read as a registry value without a hivePath");
                continue;
            }
            // The exact name has to be tested first, because the comparison after it ignores
            // letter case and would refuse the correct spelling as well.
            if (child.Name() == "registryFile") {
                Walk(child, RegistryFile());
            } else if (SameText(child.Name(), "registryFile")) {
                Fail(child, "\"" + child.Name() +
                                "\" is read as a registry value: names are case-sensitive; the "
                                "registry file element is \"registryFile\"");
            } else {
                // Read whatever its name; editors and xmllint know only "value".
                if (child.Name() != "value")
                    Warn(child, "\"" + child.Name() +
                                    "\" is read as a registry value; name it \"value\" as the "
                                    "schema does");
                // The rule is a temporary that lives until Walk returns, so the walk must not keep
                // pointers or references to it in its findings.
                Walk(child, RegistryValue(child.Name()));
            }
        }
    }

    void CheckValue(const TXmlNode& node, const TElementRule& rule) {
        std::string text;
        try {
            // Fetched before the kind is looked at, so even a plain text setting is refused when
            // it holds elements.
            text = node.Text();
        } catch (const ETarvoError&) {
            return Fail(node, "\"" + node.Name() + "\" holds elements; it takes plain text");
        }
        switch (rule.kind) {
            case K::Bool:
                // The converted value is dropped here and in the number cases; what counts is
                // whether the conversion throws.
                return Convert(node, [&] { TextToBool(text); });
            case K::Int:
                return Convert(node, [&] { TextToInt(text); });
            case K::Int16:
                return Convert(node, [&] {
                    const int32_t value = TextToInt(text);
                    // The text is read as 32 bits first, so "40000" converts and is then refused
                    // here, while 32767 and -32768 still pass.
                    if (value < -32768 || value > 32767)
                        throw ESettingsError("'" + text + "' does not fit the number's 16 bits (-32768 to 32767)");
                });
            case K::Choice:
            case K::ChoiceAnyCase:
                return CheckChoice(node, rule, text);
            default:
                return;
        }
    }

    template <typename Conversion>
    void Convert(const TXmlNode& node, const Conversion& conversion) {
        // Turns a failed conversion into an error finding with the exception's own text, and the
        // walk goes on with the next element.
        try {
            conversion();
        } catch (const ETarvoError& e) {
            Fail(node, e.what());
        }
    }

    void CheckChoice(const TXmlNode& node, const TElementRule& rule, const std::string& text) {
        const bool anyCase = rule.kind == K::ChoiceAnyCase;
        std::string words;
        for (const auto& word : rule.words) {
            // A match ends the check without a finding. Until then the words passed over are
            // joined, so that the message can list the whole set.
            if (anyCase ? SameText(word, text) : word == text) return;
            words += (words.empty() ? "" : ", ") + word;
        }
        // An unknown valueType reads as an integer and the loader then wants integerValue.
        const bool harmless = rule.name == "defaultAcceptanceTo" || rule.name == "valueType";
        Add(harmless ? TFindingKind::Warning : TFindingKind::Error, node,
            "\"" + text + "\" is not one of " + words + (anyCase ? "" : " (exactly, in this letter case)"));
    }
};

}  // namespace

std::string FindingText(const TSettingsFinding& finding) {
    return std::string(finding.kind == TFindingKind::Error ? "error: " : "warning: ") + finding.where + ": " +
           finding.message;
}

const TElementRule& SettingsSchema() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Unknown calls this during a walk without building the tree again.
    static const TElementRule schema = BuildSchema();
    return schema;
}

std::vector<TSettingsFinding> CheckAgainstSchema(const TXmlNode& root) {
    TSchemaWalk walk;
    // The root is matched to the top-level rule without comparing its name, so a root element with
    // another name is not reported.
    walk.Walk(root, SettingsSchema());
    return walk.findings;
}

}  // namespace tarvo
