#include "engine/RecordEntry.h"

#include "base/TextUtils.h"
#include "settings/XmlDocument.h"

namespace tarvo {
namespace {

struct TKindName {
    TRecordKind Kind;
    const char* Element;
};
const TKindName kKinds[] = {{TRecordKind::Deletion, "deletion"},
                            {TRecordKind::RemoveConduit, "removeConduit"},
                            {TRecordKind::UnRegisterDll, "unRegisterDll"},
                            {TRecordKind::UnNotify, "unNotify"},
                            {TRecordKind::HotSyncPath, "hotSyncPath"}};

const char* ElementOf(TRecordKind kind) {
    for (const auto& entry : kKinds)
        if (entry.Kind == kind) return entry.Element;
    return "";
}

TRecordKind KindOf(const std::string& element) {
    for (const auto& entry : kKinds)
        if (SameText(element, entry.Element)) return entry.Kind;
    return TRecordKind::Unknown;
}

// Every attribute any entry has, in the order the engine writes them.
const char* const kAttributeNames[] = {"deletionType", "deletionPath", "valueName", "conduitPath",
                                       "creatorID",    "dllPath",      "notifierPath"};

}  // namespace

TRecordEntry& TRecordEntry::With(const char* name, const std::string& value) {
    attributes_.emplace_back(name, value);
    return *this;
}

TRecordEntry TRecordEntry::Deletion(const std::string& deletionType, const std::string& path) {
    return TRecordEntry(TRecordKind::Deletion, ElementOf(TRecordKind::Deletion))
        .With("deletionType", deletionType)
        .With("deletionPath", path);
}

TRecordEntry TRecordEntry::RegistryValue(const std::string& keyPath, const std::string& valueName) {
    return Deletion(kDeletionRegistryValue, keyPath).With("valueName", valueName);
}

TRecordEntry TRecordEntry::RemoveConduit(const std::string& conduitPath, const std::string& creatorId) {
    return TRecordEntry(TRecordKind::RemoveConduit, ElementOf(TRecordKind::RemoveConduit))
        .With("conduitPath", conduitPath)
        .With("creatorID", creatorId);
}

TRecordEntry TRecordEntry::UnRegisterDll(const std::string& dllPath) {
    return TRecordEntry(TRecordKind::UnRegisterDll, ElementOf(TRecordKind::UnRegisterDll)).With("dllPath", dllPath);
}

TRecordEntry TRecordEntry::UnNotify(const std::string& notifierPath) {
    return TRecordEntry(TRecordKind::UnNotify, ElementOf(TRecordKind::UnNotify)).With("notifierPath", notifierPath);
}

TRecordEntry TRecordEntry::HotSyncPath(const std::string& hotSyncDirectory) {
    TRecordEntry entry(TRecordKind::HotSyncPath, ElementOf(TRecordKind::HotSyncPath));
    entry.text_ = hotSyncDirectory;
    return entry;
}

TRecordEntry TRecordEntry::Read(const TXmlNode& element) {
    TRecordEntry entry(KindOf(element.Name()), element.Name());
    for (const char* name : kAttributeNames)
        if (auto value = element.Attribute(name)) entry.With(name, *value);
    if (entry.kind_ == TRecordKind::HotSyncPath) entry.text_ = element.Text();
    return entry;
}

bool TRecordEntry::IsDeletionOf(const char* deletionType) const {
    return kind_ == TRecordKind::Deletion && SameText(Attribute("deletionType"), deletionType);
}

std::string TRecordEntry::Attribute(const std::string& name) const { return OptionalAttribute(name).value_or(""); }

std::optional<std::string> TRecordEntry::OptionalAttribute(const std::string& name) const {
    for (const auto& [attribute, value] : attributes_)
        if (attribute == name) return value;
    return std::nullopt;
}

std::string TRecordEntry::Written() const {
    std::string text = "<" + element_;
    for (const auto& [name, value] : attributes_) text += " " + name + "=\"" + XmlEscaped(value) + "\"";
    if (kind_ != TRecordKind::HotSyncPath) return text + "/>";
    return text + ">" + XmlEscaped(text_) + "</" + element_ + ">";
}

std::string TRecordEntry::Identity() const {
    // The last hotSyncPath wins on removal: a record holds one.
    if (kind_ == TRecordKind::HotSyncPath) return "HOTSYNCPATH";
    std::string identity = UpperCase(element_);
    for (const auto& [name, value] : attributes_) identity += "|" + name + "=" + UpperCase(value);
    return identity;
}

std::vector<TRecordEntry> RecordEntries(const TXmlNode& root) {
    std::vector<TRecordEntry> entries;
    for (const auto& element : root.ChildNodes())
        if (element.IsElement()) entries.push_back(TRecordEntry::Read(element));
    return entries;
}

std::string XmlEscaped(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            // A reader turns these into blanks (or one line end) when they stand as they are.
            case '\t': result += "&#9;"; break;
            case '\n': result += "&#10;"; break;
            case '\r': result += "&#13;"; break;
            default: result += c;
        }
    }
    return result;
}

}  // namespace tarvo
