#include "engine/RecordMerge.h"

#include <set>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "settings/XmlDocument.h"

namespace tarvo {

TRecordMerge MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath) {
    if (documentPath.empty() || !FileExists(documentPath)) return {};
    std::vector<TRecordEntry> earlier;
    try {
        earlier = RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root());
    } catch (const ETarvoError&) {
        return {};
    }
    TRecordMerge merge;
    merge.own = RecordEntries(TXmlDocument::LoadFromText(ToWide(record.WholeText())).Root());
    std::set<std::string> held;
    for (const auto& entry : merge.own) held.insert(entry.Identity());
    for (const auto& entry : earlier) {
        if (!held.insert(entry.Identity()).second) continue;
        record.Append(entry);
        merge.added.push_back(entry);
    }
    return merge;
}

}  // namespace tarvo
