// Where a packed product's cabinet lies in the program's own file.
//
// scripts/pack writes the engine, the cabinet and then a trailer of 48 bytes:
//   the engine's size (8) and the checksum of its header (4), CRC-32 of the
//   cabinet (4), cabinet offset (8), cabinet size (8), format version (4, now
//   2), zeros (4), the magic "TarvoPkg" (8); numbers little-endian.
// The file ends with the trailer, or, once signed, the trailer is followed by
// the certificate table alone (after up to 7 bytes of zeros that align it), which
// the PE header points to. So the trailer is found from the end of the file or
// from the start of the certificate table, and signing never moves the cabinet.
// A plain engine has nothing behind its image but that alignment; anything
// more is a packed product, whole or damaged. The engine's bytes as they were
// before packing and signing are the plain engine the product keeps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tarvo::launcher {

constexpr std::size_t kTrailerSize = 48;
constexpr char kTrailerMagic[] = "TarvoPkg";
constexpr std::uint32_t kTrailerVersion = 2;

struct TPayloadPlace {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::uint64_t engineSize = 0;
    std::uint32_t engineChecksum = 0;
};

struct TPayloadSearch {
    bool packed = false;                 // something lies behind the program's image
    std::optional<TPayloadPlace> place;  // none when packed: damaged, and problem says how
    std::wstring problem;
};

// Reads exactly size bytes at offset; false at the end of the file or on an error.
bool ReadAt(HANDLE file, std::uint64_t offset, void* buffer, std::size_t size);

// What lies behind the image of the program file.
TPayloadSearch FindPayload(HANDLE file);

// Writes the plain engine the packed program began as to target, a new file;
// false (and problem says why) when it cannot.
bool WritePlainEngine(HANDLE file, const TPayloadPlace& place, const std::wstring& target, std::wstring& problem);

// The engine copy a product keeps for its removal is the engine as built (signed
// when the setup program is), while the engine in front carries the product's
// identity in its header and a resource section after its own end. The cabinet
// carries what tells the two apart, as this member: "TarvoCpy", the copy's size
// (8) and its header's size (4), the header, then the copy's bytes past its own
// end (alignment and signature); numbers little-endian.
constexpr wchar_t kEngineCopyMember[] = L"Tarvo.exe~copy";

// Writes that engine copy to target, a new file: the member's header, the
// program's own bytes up to the copy's size, the member's end. False (and
// problem says why) when it cannot.
bool WriteEngineCopy(HANDLE file, const TPayloadPlace& place, const std::string& difference, const std::wstring& target,
                     std::wstring& problem);

}  // namespace tarvo::launcher
