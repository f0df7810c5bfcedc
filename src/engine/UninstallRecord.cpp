#include "engine/UninstallRecord.h"

#include <windows.h>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
namespace {

// One attribute with its leading blank: ` name="value"`.
std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + XmlEscaped(value) + "\"";
}

}  // namespace

std::string UninstallRecordOpening() {
    return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
           "<TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">";
}

TUninstallRecord::TUninstallRecord() : text_(UninstallRecordOpening()) {}

void TUninstallRecord::AppendDeletion(const std::string& deletionType, const std::string& path) {
    text_ += "<deletion" + Attribute("deletionType", deletionType) + Attribute("deletionPath", path) + "/>";
}

void TUninstallRecord::AppendRemoveConduit(const std::string& conduitPath, const std::string& creatorId) {
    text_ += "<removeConduit" + Attribute("conduitPath", conduitPath) + Attribute("creatorID", creatorId) + "/>";
}

void TUninstallRecord::AppendUnRegisterDll(const std::string& dllPath) {
    text_ += "<unRegisterDll" + Attribute("dllPath", dllPath) + "/>";
}

void TUninstallRecord::AppendUnNotify(const std::string& notifierPath) {
    text_ += "<unNotify" + Attribute("notifierPath", notifierPath) + "/>";
}

void TUninstallRecord::AppendHotSyncPath(const std::string& hotSyncDirectory) {
    text_ += "<hotSyncPath>" + XmlEscaped(hotSyncDirectory) + "</hotSyncPath>";
}

void TUninstallRecord::AppendRegistryValue(const std::string& keyPath, const std::string& valueName) {
    text_ += "<deletion" + Attribute("deletionType", kDeletionRegistryValue) + Attribute("deletionPath", keyPath) +
             Attribute("valueName", valueName) + "/>";
}

void TUninstallRecord::AppendCreatedRegistryKey(const std::string& keyPath) {
    AppendDeletion(kDeletionRegistryKey, keyPath);
}

void TUninstallRecord::Close() { text_ += "</TarvoRemoval>"; }

std::string XmlEscaped(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

std::string UninstallDocumentBytes(const std::string& record) { return Utf16Bytes(ToWide(record)); }

void WriteUninstallDocument(const std::string& record, const std::string& path) {
    const std::string bytes = UninstallDocumentBytes(record);
    const std::string failure = "Unable to write " + path;
    if (!WriteFileBytes(path, bytes)) {
        // A cut-off document would only make the removal fail later.
        DeleteFileA(path.c_str());
        throw ETarvoError(failure);
    }
}

}  // namespace tarvo
