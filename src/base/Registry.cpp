/*
 * Reads, writes and deletes registry keys and values, and puts a key's values or a single value
 * back as they were recorded. Values travel as TRegistryValue, a name, a type and the raw bytes,
 * so what was read can be written again without being interpreted; the string and number readers
 * only check and convert those bytes. TRegistrySnapshot builds on these functions: OfKey or
 * OfValue records the state before a change, and Restore later writes it back. Failures come back
 * as empty handles, empty optionals or false, not as exceptions.
 */
#include "base/Registry.h"

#include <algorithm>

namespace tarvo {
namespace {

const BYTE* Bytes(const std::string& data) { return reinterpret_cast<const BYTE*>(data.data()); }

// The longest value name and data of the key, for one buffer that fits them all.
bool ValueLimits(HKEY key, DWORD& count, DWORD& longestName, DWORD& longestData) {
    return RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                            &longestData, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace

TRegistryValue TRegistryValue::String(const std::string& name, const std::string& text, DWORD type) {
    // Stored with its terminating zero, as the system's own writers do.
    return {name, type, std::string(text.c_str(), text.size() + 1)};
}

TRegistryValue TRegistryValue::Dword(const std::string& name, DWORD value) {
    // The bytes are stored in the machine's own order, the same way ReadRegistryDword copies them
    // back.
    return {name, REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
}

TRegistryKey OpenRegistryKey(HKEY root, const std::string& key, REGSAM access) {
    TRegistryKey opened;
    // Callers see the failure by testing the returned handle, as TRegistrySnapshot::OfKey does.
    if (RegOpenKeyExA(root, key.c_str(), 0, access, opened.receive()) != ERROR_SUCCESS) opened.release();
    return opened;
}

TRegistryKey CreateRegistryKey(HKEY root, const std::string& key, REGSAM access) {
    TRegistryKey created;
    // A key that already exists is opened with its values untouched, so the caller cannot tell the
    // two cases apart.
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, created.receive(),
                        nullptr) != ERROR_SUCCESS)
        created.release();
    return created;
}

std::optional<TRegistryValue> ReadRegistryValue(HKEY key, const std::string& name) {
    TRegistryValue value{name, REG_NONE, {}};
    // A value may grow between the two calls: ask again with the new size.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The first pass has no buffer and only learns the size. For a value of 6 bytes it gets
        // success and 6, makes room, and the second pass reads the data. A value without data is
        // complete after the first pass.
        DWORD size = static_cast<DWORD>(value.Data.size());
        const LONG result =
            RegQueryValueExA(key, name.c_str(), nullptr, &value.Type,
                             value.Data.empty() ? nullptr : reinterpret_cast<BYTE*>(value.Data.data()), &size);
        if (result == ERROR_MORE_DATA || (result == ERROR_SUCCESS && value.Data.empty() && size > 0)) {
            value.Data.assign(size, '\0');
            continue;
        }
        if (result != ERROR_SUCCESS) return std::nullopt;
        // The value may have shrunk since its size was asked; the surplus zeros must not count as
        // data.
        value.Data.resize(size);
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> ReadRegistryString(HKEY key, const std::string& name) {
    const auto value = ReadRegistryValue(key, name);
    if (!value || (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ)) return std::nullopt;
    // Cut at the first zero, which drops the stored terminator. Data stored without one is fine
    // too, since std::string adds its own. Variables in a REG_EXPAND_SZ text stay unexpanded.
    return std::string(value->Data.c_str());
}

std::optional<DWORD> ReadRegistryDword(HKEY key, const std::string& name) {
    const auto value = ReadRegistryValue(key, name);
    // The size is checked as well as the type, so that the copy below fills the whole number.
    if (!value || value->Type != REG_DWORD || value->Data.size() != sizeof(DWORD)) return std::nullopt;
    DWORD number = 0;
    value->Data.copy(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

std::vector<TRegistryValue> ReadRegistryValues(HKEY key) {
    std::vector<TRegistryValue> values;
    DWORD count = 0, longestName = 0, longestData = 0;
    if (!ValueLimits(key, count, longestName, longestData)) return values;
    // The limits leave out the terminating zero of a name, but the enumeration needs room for it.
    std::string name(longestName + 1, '\0');
    std::string data(longestData + 1, '\0');
    // The index moves on only when a value is read or given up. After four enlargements for the
    // same value it is skipped, so one that keeps growing cannot hold the loop.
    for (DWORD index = 0, retries = 0; index < count;) {
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        const LONG result = RegEnumValueA(key, index, name.data(), &nameSize, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data.data()), &dataSize);
        if (result == ERROR_MORE_DATA && retries++ < 4) {
            // A value written meanwhile, or limits counted short: room for the longest name there can be.
            name.resize(32768);
            // Doubling gets ahead of a size that is still changing: 101 bytes become 202, or more
            // if the call asked for more.
            data.resize(std::max<size_t>(data.size() * 2, dataSize + 1));
            continue;
        }
        // Both buffers are shared by all values and may hold remains of a longer one, so only the
        // reported lengths are taken.
        if (result == ERROR_SUCCESS) values.push_back({name.substr(0, nameSize), type, data.substr(0, dataSize)});
        ++index;
        retries = 0;
    }
    return values;
}

std::vector<std::string> RegistrySubkeyNames(HKEY key) {
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        // Key names have at most 255 characters, which leaves one place for the zero.
        char name[256] = {};
        // Set anew for each key, because the call overwrites it with the length of the name found.
        DWORD length = sizeof name;
        const LONG result = RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result == ERROR_SUCCESS) names.emplace_back(name, length);
    }
    return names;
}

bool WriteRegistryValue(HKEY key, const TRegistryValue& value) {
    // The data goes in as it is, so a text must bring its terminating zero along, as
    // TRegistryValue::String provides.
    return RegSetValueExA(key, value.Name.c_str(), 0, value.Type, Bytes(value.Data),
                          static_cast<DWORD>(value.Data.size())) == ERROR_SUCCESS;
}

bool DeleteRegistryValue(HKEY key, const std::string& name) {
    const LONG result = RegDeleteValueA(key, name.c_str());
    // A value that was not there counts as deleted: what matters is that it is absent afterwards.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

void DeleteRegistryTree(HKEY root, const std::string& key) {
    // An empty name would mean root itself, and everything below it would go.
    if (key.empty()) return;
    RegDeleteTreeA(root, key.c_str());
    // Wine's tree deletion may leave the emptied key itself.
    RegDeleteKeyA(root, key.c_str());
}

bool RegistryKeyIsEmpty(HKEY root, const std::string& key) {
    const TRegistryKey opened = OpenRegistryKey(root, key);
    DWORD subkeys = 0, values = 0;
    // A key that cannot be opened or queried counts as not empty, so DeleteRegistryKeyIfEmpty
    // leaves it alone.
    return opened &&
           RegQueryInfoKeyA(opened.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                            nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           subkeys == 0 && values == 0;
}

void DeleteRegistryKeyIfEmpty(HKEY root, const std::string& key) {
    if (RegistryKeyIsEmpty(root, key)) RegDeleteKeyA(root, key.c_str());
}

TRegistrySnapshot TRegistrySnapshot::OfKey(HKEY root, const std::string& key) {
    TRegistrySnapshot snapshot;
    snapshot.root_ = root;
    snapshot.key_ = key;
    if (const TRegistryKey opened = OpenRegistryKey(root, key)) {
        snapshot.keyExisted_ = true;
        // Only the values directly in the key are recorded.
        snapshot.values_ = ReadRegistryValues(opened.get());
    }
    return snapshot;
}

TRegistrySnapshot TRegistrySnapshot::OfValue(HKEY root, const std::string& key, const std::string& valueName) {
    TRegistrySnapshot snapshot;
    snapshot.root_ = root;
    snapshot.key_ = key;
    // Having a name at all, even the empty one of the default value, is what makes Restore treat
    // this as a single value.
    snapshot.valueName_ = valueName;
    if (const TRegistryKey opened = OpenRegistryKey(root, key)) {
        snapshot.keyExisted_ = true;
        if (auto value = ReadRegistryValue(opened.get(), valueName)) snapshot.values_.push_back(std::move(*value));
    }
    return snapshot;
}

void TRegistrySnapshot::Restore() const {
    if (valueName_) {
        const TRegistryKey opened = OpenRegistryKey(root_, key_, KEY_SET_VALUE);
        if (!opened) return;
        // Nothing recorded means that the value did not exist, so one written since is taken out.
        // The key itself is neither created nor deleted in this branch.
        if (values_.empty())
            DeleteRegistryValue(opened.get(), *valueName_);
        else
            WriteRegistryValue(opened.get(), values_.front());
        return;
    }
    // Deleting first clears what was added since: with A=1 recorded and A=2, B=3 there now, both
    // go and only A=1 is written back. A key that did not exist before is finished after this
    // step.
    DeleteRegistryTree(root_, key_);
    if (!keyExisted_) return;
    const TRegistryKey restored = CreateRegistryKey(root_, key_, KEY_WRITE);
    if (!restored) return;
    for (const auto& value : values_) WriteRegistryValue(restored.get(), value);
}

}  // namespace tarvo
