// One entry of the uninstall document: how it is written and how it is read.
// The names of its elements and attributes live here and nowhere else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Registry.h"

namespace tarvo {

class TXmlNode;

// The values of deletionType the engine writes.
constexpr const char* kDeletionFile = "File";
constexpr const char* kDeletionDirectory = "Directory";
constexpr const char* kDeletionRegistryKey = "RegistryKey";
constexpr const char* kDeletionRegistryValue = "RegistryValue";
// A new copy waiting beside the file it is to replace, under a fresh name: the
// run's own wherever it lies (the system's folders too).
constexpr const char* kDeletionStagedFile = "StagedFile";
// A value that was there and that the installation wrote over: put back, not deleted.
constexpr const char* kDeletionReplacedRegistryValue = "ReplacedRegistryValue";

// What an entry asks the removal to do. Element names are read in any letter case.
enum class TRecordKind { Deletion, RemoveConduit, UnRegisterDll, UnNotify, HotSyncPath, Unknown };

class TRecordEntry {
public:
    static TRecordEntry Deletion(const std::string& deletionType, const std::string& path);
    // A file found in place while its count is raised from countBefore: a run
    // killed meanwhile leaves it, and the removal gives up a use of it only when
    // the count is above that.
    static TRecordEntry FileWhileCounted(const std::string& path, int32_t countBefore);
    // A value that registryChanges added, below "<root name>\<key>".
    static TRecordEntry RegistryValue(const std::string& keyPath, const std::string& valueName);
    // A value found below "<root name>\<key>" and written over: the removal puts
    // earlier back, as long as the value still holds written (when known).
    static TRecordEntry ReplacedRegistryValue(const std::string& keyPath, const TRegistryValue& earlier,
                                              const std::optional<TRegistryValue>& written);
    static TRecordEntry RemoveConduit(const std::string& conduitPath, const std::string& creatorId);
    static TRecordEntry UnRegisterDll(const std::string& dllPath);
    static TRecordEntry UnNotify(const std::string& notifierPath);
    static TRecordEntry HotSyncPath(const std::string& hotSyncDirectory);
    // An element of a document, this engine's or an earlier build's: the
    // attributes it knows are kept in the order the engine writes them.
    static TRecordEntry Read(const TXmlNode& element);

    TRecordKind Kind() const { return kind_; }
    // A deletion of that type (compared without regard to case).
    bool IsDeletionOf(const char* deletionType) const;
    // The attribute of exactly that name; empty when the entry has none.
    std::string Attribute(const std::string& name) const;
    std::optional<std::string> OptionalAttribute(const std::string& name) const;
    const std::string& Text() const { return text_; }

    // The path a deletion names.
    std::string DeletionPath() const { return Attribute("deletionPath"); }
    // None for a RegistryValue deletion that names no value.
    std::optional<std::string> ValueName() const { return OptionalAttribute("valueName"); }
    // Of a ReplacedRegistryValue entry; none when it names none (or garbles it).
    std::optional<TRegistryValue> EarlierValue() const { return StoredValue("earlier"); }
    std::optional<TRegistryValue> WrittenValue() const { return StoredValue("written"); }
    std::string CreatorId() const { return Attribute("creatorID"); }
    std::string DllPath() const { return Attribute("dllPath"); }
    std::string NotifierPath() const { return Attribute("notifierPath"); }

    // The entry as the document holds it, every value escaped so that a reader
    // gives back exactly the text written.
    std::string Written() const;
    // Equal for two entries that undo the same thing: kind and values, without
    // regard to case.
    std::string Identity() const;

private:
    TRecordEntry(TRecordKind kind, std::string element) : kind_(kind), element_(std::move(element)) {}
    TRecordEntry& With(const char* name, const std::string& value);
    TRecordEntry& WithValue(const char* typeName, const char* dataName, const TRegistryValue& value);
    std::optional<TRegistryValue> StoredValue(const std::string& prefix) const;

    TRecordKind kind_;
    std::string element_;  // as written, or as read
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::string text_;  // hotSyncPath only
};

// Whether a File entry stands for a use of the file the installation took: one
// named while its count was raised only once the count is above where it stood.
bool NamesUseTaken(const TRecordEntry& entry);

// The entries of a record or document: its root's child elements, in order.
std::vector<TRecordEntry> RecordEntries(const TXmlNode& root);

// &, <, >, " and the tab, line feed and carriage return replaced by references;
// everything else as it stands.
std::string XmlEscaped(const std::string& text);

}  // namespace tarvo
