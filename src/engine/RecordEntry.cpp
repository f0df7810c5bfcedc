/*
 * Turns the steps of a removal into XML elements and back. The static makers fill an entry's
 * ordered attribute list through With, Written puts that list out escaped, and Read builds the
 * same list again from a parsed element. Identity makes a comparison key from the list, so the
 * makers and Read must add attributes in the same order. Registry data travels as hexadecimal
 * text, and NamesUseTaken holds an entry's stored count against the shared use count of the
 * moment.
 */
#include "engine/RecordEntry.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/SharedUseCounts.h"
#include "base/TextUtils.h"
#include "xml/XmlDocument.h"

namespace tarvo {
namespace {

struct TKindName {
    TRecordKind Kind;
    const char* Element;
};
// Serves both directions, ElementOf and KindOf: a kind without a row here would be written without
// a name and read back as Unknown.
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
const char* const kAttributeNames[] = {"deletionType", "deletionPath", "valueName",    "earlierType",
                                       "earlierData",  "writtenType",  "writtenData",  "conduitPath",
                                       "creatorID",    "dllPath",      "notifierPath", "countedAbove"};

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Two upper-case digits per byte, high half first: the byte 175 becomes AF. Taking each byte as
// unsigned keeps values above 127 from turning into negative indexes.
std::string HexText(const std::string& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 15];
    }
    return text;
}

// Undoes HexText and takes lower-case digits as well: 4a gives 4 shifted left by four bits, plus
// 10, which is 74. An odd length or any other character gives none, while empty text gives an
// empty string, so a value without data stays apart from a garbled one.
std::optional<std::string> HexBytes(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        const char* found = std::strchr(kHexDigits, std::toupper(static_cast<unsigned char>(c)));
        // strchr also finds the zero that ends kHexDigits, so a zero character has to be ruled out
        // or it would count as digit 16.
        return c != '\0' && found ? static_cast<int>(found - kHexDigits) : -1;
    };
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

}  // namespace

// Appends without looking for the name, so the order of calls becomes the order in Written and
// Identity. It returns the entry itself to let calls chain.
TRecordEntry& TRecordEntry::With(const char* name, const std::string& value) {
    attributes_.emplace_back(name, value);
    return *this;
}

TRecordEntry TRecordEntry::Deletion(const std::string& deletionType, const std::string& path) {
    return TRecordEntry(TRecordKind::Deletion, ElementOf(TRecordKind::Deletion))
        .With("deletionType", deletionType)
        .With("deletionPath", path);
}

TRecordEntry TRecordEntry::FileWhileCounted(const std::string& path, int32_t countBefore) {
    // The longest text, -2147483648, takes 11 characters and the end mark, so 16 are enough for
    // wsprintfA, which is not told the buffer's size.
    char count[16];
    wsprintfA(count, "%d", static_cast<int>(countBefore));
    return Deletion(kDeletionFile, path).With("countedAbove", count);
}

// An entry without countedAbove is a settled use. With countedAbove 2, a count of 3 gives true and
// a count of 2 gives false; a file that has no count is taken as 0. The answer follows the count
// of the moment, so it can change between two calls.
bool NamesUseTaken(const TRecordEntry& entry) {
    const auto above = entry.OptionalAttribute("countedAbove");
    if (!above) return true;
    // One that does not read as a number names no count this engine raised.
    char* end = nullptr;
    const long count = std::strtol(above->c_str(), &end, 10);
    // Empty text leaves end at the start and 2x leaves it at the x; both give false before the
    // count is looked up.
    return end != above->c_str() && *end == '\0' && SharedUseCount(entry.DeletionPath()).value_or(0) > count;
}

TRecordEntry TRecordEntry::RegistryValue(const std::string& keyPath, const std::string& valueName) {
    return Deletion(kDeletionRegistryValue, keyPath).With("valueName", valueName);
}

// The type is kept as a decimal number and the data as hexadecimal, so that bytes that are no
// text, zeros included, survive in an XML attribute.
TRecordEntry& TRecordEntry::WithValue(const char* typeName, const char* dataName, const TRegistryValue& value) {
    return With(typeName, std::to_string(value.Type)).With(dataName, HexText(value.Data));
}

// The value's name is stored once, from earlier, and StoredValue gives it to both values, so
// written has to be a value of the same name. Without written, its two attributes are missing and
// WrittenValue gives none.
TRecordEntry TRecordEntry::ReplacedRegistryValue(const std::string& keyPath, const TRegistryValue& earlier,
                                                 const std::optional<TRegistryValue>& written) {
    TRecordEntry entry = Deletion(kDeletionReplacedRegistryValue, keyPath).With("valueName", earlier.Name);
    entry.WithValue("earlierType", "earlierData", earlier);
    if (written) entry.WithValue("writtenType", "writtenData", *written);
    return entry;
}

// The prefix is "earlier" or "written"; with Type and Data added it must match the names handed to
// WithValue. One missing or garbled part makes the whole value none.
std::optional<TRegistryValue> TRecordEntry::StoredValue(const std::string& prefix) const {
    const auto name = ValueName();
    const auto type = OptionalAttribute(prefix + "Type");
    const auto data = OptionalAttribute(prefix + "Data");
    // Nine digits hold any type the registry knows.
    if (!name || !type || !data || type->empty() || type->size() > 9 ||
        type->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto bytes = HexBytes(*data);
    if (!bytes) return std::nullopt;
    // At most 999999999 reaches stoul here, which fits its 32-bit result, so the conversion does
    // not throw.
    return TRegistryValue{*name, static_cast<DWORD>(std::stoul(*type)), *bytes};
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

// The folder is the element's text and not an attribute, so it is set directly and does not go
// through With.
TRecordEntry TRecordEntry::HotSyncPath(const std::string& hotSyncDirectory) {
    TRecordEntry entry(TRecordKind::HotSyncPath, ElementOf(TRecordKind::HotSyncPath));
    entry.text_ = hotSyncDirectory;
    return entry;
}

// Goes through kAttributeNames and not through the element's own list, so the order in the
// document does not matter and attributes outside that table are dropped. An Unknown entry keeps
// its element name and is written out under it again.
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

// Missing and empty look alike here; where the difference matters, as in NamesUseTaken,
// OptionalAttribute is asked.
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

// Upper case makes C:\a.txt and C:\A.TXT the same key. Registry data is compared as hexadecimal
// digits, so texts that differ only in case (61 and 41) stay different. countedAbove is part of
// the key, so a counted File entry does not equal a plain one for the same path.
std::string TRecordEntry::Identity() const {
    // The last hotSyncPath wins on removal: a record holds one.
    if (kind_ == TRecordKind::HotSyncPath) return "HOTSYNCPATH";
    std::string identity = UpperCase(element_);
    for (const auto& [name, value] : attributes_) identity += "|" + name + "=" + UpperCase(value);
    return identity;
}

// Goes one level deep and skips nodes that are not elements. Elements of an unknown kind are kept.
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
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            // A reader turns these into blanks (or one line end) when they stand as they are.
            case '\t':
                result += "&#9;";
                break;
            case '\n':
                result += "&#10;";
                break;
            case '\r':
                result += "&#13;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

}  // namespace tarvo
