#include "engine/RecordMerge.h"

#include <set>
#include <vector>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "settings/XmlDocument.h"

namespace tarvo {
namespace {

// The attributes of every entry the engine writes, in the order it writes them.
const char* const kAttributeNames[] = {"deletionType", "deletionPath", "valueName", "conduitPath",
                                       "creatorID",    "dllPath",      "notifierPath"};

struct TEntryText {
    std::string Key;   // for comparing: the name and values in capitals
    std::string Text;  // the entry as the record writes it
};

TEntryText EntryText(const TXmlNode& entry) {
    TEntryText result{UpperCase(entry.Name()), "<" + entry.Name()};
    for (const char* name : kAttributeNames) {
        if (const auto value = entry.Attribute(name)) {
            result.Key += std::string("|") + name + "=" + UpperCase(*value);
            result.Text += std::string(" ") + name + "=\"" + XmlEscaped(*value) + "\"";
        }
    }
    if (SameText(entry.Name(), "hotSyncPath")) {
        result.Text += ">" + XmlEscaped(entry.Text()) + "</" + entry.Name() + ">";
        result.Key = "HOTSYNCPATH";
    } else {
        result.Text += "/>";
    }
    return result;
}

std::vector<TEntryText> EntryTexts(const TXmlDocument& document) {
    std::vector<TEntryText> entries;
    for (const auto& entry : document.Root().ChildNodes())
        if (entry.IsElement()) entries.push_back(EntryText(entry));
    return entries;
}

}  // namespace

void MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath) {
    if (documentPath.empty() || !FileExists(documentPath)) return;
    std::vector<TEntryText> earlier;
    try {
        earlier = EntryTexts(TXmlDocument::LoadFromFile(documentPath));
    } catch (const ETarvoError&) {
        return;
    }
    std::set<std::string> held;
    for (const auto& entry : EntryTexts(TXmlDocument::LoadFromText(ToWide(record.WholeText()))))
        held.insert(entry.Key);
    for (const auto& entry : earlier) {
        if (held.insert(entry.Key).second) record.AppendRaw(entry.Text);
    }
}

}  // namespace tarvo
