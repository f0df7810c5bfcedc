#include "launcher/MemberPlaces.h"

#include <windows.h>

#include "base/PrivateTempFolder.h"
#include "base/TextUtils.h"

namespace tarvo::launcher {

TMemberPlaces::TMemberPlaces(std::wstring folder, bool spread, std::size_t perFolder)
    : folder_(std::move(folder)), spreading_(spread), perFolder_(perFolder) {}

void TMemberPlaces::MakeFolder(const std::wstring& path) {
    // A folder that cannot be made shows when its first file cannot be.
    if (made_.insert(UpperCase(path)).second) CreateDirectoryW(path.c_str(), nullptr);
}

std::wstring TMemberPlaces::PlaceOf(const std::wstring& relative) {
    // A name given twice gets its first place again: making it there fails,
    // and the cabinet is found damaged.
    auto [known, first] = places_.emplace(UpperCase(relative), L"");
    if (!first) return known->second;
    const std::size_t slash = relative.rfind(L'\\');
    const std::wstring parent = slash == std::wstring::npos ? L"" : relative.substr(0, slash);
    // The engine reads its settings where it expects them.
    const bool settings = parent.empty() && UpperCase(relative) == L"SETTINGS.XML";
    if (!spreading_ || settings || membersIn_[UpperCase(parent)]++ < perFolder_) {
        for (std::size_t at = relative.find(L'\\'); at != std::wstring::npos; at = relative.find(L'\\', at + 1))
            MakeFolder(folder_ + relative.substr(0, at));
        return known->second = folder_ + relative;
    }
    known->second = SpreadPlaceOf(relative.substr(slash == std::wstring::npos ? 0 : slash + 1));
    spread_.push_back({folder_ + relative, known->second});
    return known->second;
}

// A file in the current small folder, or in a new one when that is full or
// already holds the name.
std::wstring TMemberPlaces::SpreadPlaceOf(const std::wstring& fileName) {
    // A random name, which no member of the cabinet can have.
    if (spreadFolder_.empty()) {
        spreadFolder_ = folder_ + ToWide("~spread-" + RandomHexDigits(16));
        MakeFolder(spreadFolder_);
    }
    if (bucket_ == 0 || bucketNames_.size() >= perFolder_ || bucketNames_.count(UpperCase(fileName))) {
        ++bucket_;
        bucketNames_.clear();
    }
    bucketNames_.insert(UpperCase(fileName));
    const std::wstring bucket = spreadFolder_ + L"\\" + std::to_wstring(bucket_);
    MakeFolder(bucket);
    return bucket + L"\\" + fileName;
}

}  // namespace tarvo::launcher
