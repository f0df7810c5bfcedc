// Where the unpacked members go. A file system that looks a new name up
// ignoring case by reading the whole folder (Wine does, for every file made)
// makes each file cost in proportion to what its folder holds already, so
// thousands of files in one folder unpack in quadratic time. Past the first
// members of a folder, members therefore go into small folders of their own
// below one spread folder, and the run is told where each of them lies.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::launcher {

constexpr std::size_t kMembersPerFolder = 64;

// A member unpacked elsewhere than its name says: both full paths.
struct TSpreadMember {
    std::wstring named;
    std::wstring placed;
};

class TMemberPlaces {
public:
    // folder ends with a backslash; spread: whether large folders are spread
    // at all. perFolder members of a folder stay where they are named.
    TMemberPlaces(std::wstring folder, bool spread, std::size_t perFolder = kMembersPerFolder);

    // The full path to make the member at, relative to the folder as
    // MemberPathInFolder gives it; the folders it needs are made. The packer
    // lists a folder's members together, and they are counted in a row.
    std::wstring PlaceOf(const std::wstring& relative);

    const std::vector<TSpreadMember>& Spread() const { return spread_; }
    std::vector<TSpreadMember> TakeSpread() { return std::move(spread_); }

private:
    bool MaySpread(const std::wstring& relative) const;
    std::wstring SpreadPlaceOf(const std::wstring& fileName);

    std::wstring folder_;
    bool spreading_;
    std::size_t perFolder_;
    std::wstring parent_;        // upper case, of the members before
    std::size_t inParent_ = 0;   // of them, in a row
    std::wstring spreadFolder_;  // made with the first spread member, no backslash
    std::size_t bucket_ = 0, inBucket_ = 0;
    std::vector<TSpreadMember> spread_;
};

}  // namespace tarvo::launcher
