#include "launcher/MemberPlaces.h"

#include <windows.h>

#include "base/PrivateTempFolder.h"
#include "base/TextUtils.h"
#include "launcher/Payload.h"

namespace tarvo::launcher {

TMemberPlaces::TMemberPlaces(std::wstring folder, bool spread, std::size_t perFolder)
    : folder_(std::move(folder)), spreading_(spread), perFolder_(perFolder), inBucket_(perFolder) {}

// The settings and the engine copy stay where the engine reads them; a name the
// engine's code page cannot spell stays where a program of the product may look
// for it.
bool TMemberPlaces::MaySpread(const std::wstring& relative) const {
    const std::wstring name = UpperCase(relative);
    return spreading_ && name != L"SETTINGS.XML" && name != L"TARVO.EXE" && name != UpperCase(kEngineCopyMember) &&
           ToWide(FromWide(relative)) == relative;
}

std::wstring TMemberPlaces::PlaceOf(const std::wstring& relative) {
    const std::size_t slash = relative.rfind(L'\\');
    const std::wstring parent = UpperCase(relative.substr(0, slash == std::wstring::npos ? 0 : slash));
    if (parent != parent_) {
        // A folder that cannot be made shows when its first file cannot be.
        for (std::size_t at = relative.find(L'\\'); at != std::wstring::npos; at = relative.find(L'\\', at + 1))
            CreateDirectoryW((folder_ + relative.substr(0, at)).c_str(), nullptr);
        parent_ = parent;
        inParent_ = 0;
        inBucket_ = perFolder_;  // no file shares a small folder with another folder's
    }
    if (++inParent_ <= perFolder_ || !MaySpread(relative)) return folder_ + relative;
    std::wstring placed = SpreadPlaceOf(relative.substr(slash + 1));
    spread_.push_back({folder_ + relative, placed});
    return placed;
}

// A file in the current small folder, or in a new one when that is full. The
// names of one folder's members differ, so they differ in a small folder too.
std::wstring TMemberPlaces::SpreadPlaceOf(const std::wstring& fileName) {
    // A random name, which no member of the cabinet can have.
    if (spreadFolder_.empty()) {
        spreadFolder_ = folder_ + ToWide("~spread-" + RandomHexDigits(16));
        CreateDirectoryW(spreadFolder_.c_str(), nullptr);
    }
    if (inBucket_ >= perFolder_) {
        ++bucket_;
        inBucket_ = 0;
        CreateDirectoryW((spreadFolder_ + L"\\" + std::to_wstring(bucket_)).c_str(), nullptr);
    }
    ++inBucket_;
    return spreadFolder_ + L"\\" + std::to_wstring(bucket_) + L"\\" + fileName;
}

}  // namespace tarvo::launcher
