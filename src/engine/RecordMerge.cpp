#include "engine/RecordMerge.h"

#include <set>
#include <vector>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "settings/XmlDocument.h"

namespace tarvo {

namespace {

std::vector<TRecordEntry> EarlierEntries(const std::string& documentPath) {
    if (documentPath.empty() || !FileExists(documentPath)) return {};
    try {
        return RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root());
    } catch (const ETarvoError&) {
        return {};
    }
}

}  // namespace

std::string EarlierEntriesText(const std::string& documentPath) {
    std::string text;
    for (const auto& entry : EarlierEntries(documentPath)) text += entry.Written();
    return text;
}

void MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath) {
    const std::vector<TRecordEntry> earlier = EarlierEntries(documentPath);
    if (earlier.empty()) return;
    std::set<std::string> held;
    for (const auto& entry : RecordEntries(TXmlDocument::LoadFromText(ToWide(record.WholeText())).Root()))
        held.insert(entry.Identity());
    for (const auto& entry : earlier) {
        if (held.insert(entry.Identity()).second) record.Append(entry);
    }
}

}  // namespace tarvo
