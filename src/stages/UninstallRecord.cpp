/*
 * Builds the uninstall record as one growing string and writes it to disk as a UTF-16 document.
 * The text is well-formed only when the opening comes first, the Append functions follow, and
 * CloseUninstallRecord ends the root. Each Append function adds one finished element, with its
 * values escaped. The string stays 8-bit until UninstallDocumentBytes widens it.
 */
#include "stages/UninstallRecord.h"

#include <windows.h>

#include "engine/FileBytes.h"
#include "engine/TarvoErrors.h"
#include "engine/TextUtils.h"
#include "engine/WinHandles.h"

namespace tarvo {
namespace {

// One attribute with its leading blank: ` name="value"`.
std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + XmlEscaped(value) + "\"";
}

}  // namespace

std::string UninstallRecordOpening() {
    // The declaration names UTF-16 although this string is 8-bit; it becomes true only through
    // UninstallDocumentBytes, so the record must not be written out directly.
    return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
           "<TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">";
}

void AppendDeletion(std::string& record, const std::string& deletionType, const std::string& path) {
    record += "<deletion" + Attribute("deletionType", deletionType) + Attribute("deletionPath", path) + "/>";
}

void AppendRemoveConduit(std::string& record, const std::string& conduitPath, const std::string& creatorId) {
    record += "<removeConduit" + Attribute("conduitPath", conduitPath) + Attribute("creatorID", creatorId) + "/>";
}

void AppendUnRegisterDll(std::string& record, const std::string& dllPath) {
    record += "<unRegisterDll" + Attribute("dllPath", dllPath) + "/>";
}

void AppendUnNotify(std::string& record, const std::string& notifierPath) {
    // The blank after the element name comes from Attribute: C:\R&D\n.dll gives <unNotify
    // notifierPath="C:\R&amp;D\n.dll"/>.
    record += "<unNotify" + Attribute("notifierPath", notifierPath) + "/>";
}

void AppendHotSyncPath(std::string& record, const std::string& hotSyncDirectory) {
    record += "<hotSyncPath>" + XmlEscaped(hotSyncDirectory) + "</hotSyncPath>";
}

void CloseUninstallRecord(std::string& record) { record += "</TarvoRemoval>"; }

std::string XmlEscaped(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    // One pass over the source text, so the ampersand of a replacement is not escaped again. An
    // apostrophe may stay, since Attribute encloses values in double quotes.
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

std::string UninstallDocumentBytes(const std::string& record) {
    const std::wstring wide = ToWide(record);
    // The byte-order mark for low byte first, the order the loop keeps: an A becomes 41 00.
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * wide.size());
    for (const wchar_t c : wide) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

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
