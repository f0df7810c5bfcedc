#include "launcher/Payload.h"

#include <cstring>
#include <vector>

#include "launcher/Crc32.h"

namespace tarvo::launcher {
namespace {

std::uint64_t Little(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

struct TCertificateTable {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The certificate table the PE header names (size 0: not signed); none when the
// header cannot be read.
std::optional<TCertificateTable> CertificateTable(HANDLE file) {
    unsigned char dos[64];
    if (!ReadAt(file, 0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return std::nullopt;
    const std::uint64_t pe = Little(dos + 0x3C, 4);
    unsigned char header[24 + 240];
    if (!ReadAt(file, pe, header, sizeof header) || std::memcmp(header, "PE\0\0", 4) != 0) return std::nullopt;
    const unsigned char* optional = header + 24;
    const std::uint64_t magic = Little(optional, 2);
    // The data directories follow the optional header's fixed part, 96 bytes
    // for 32-bit programs, 112 for 64-bit ones; the table is entry 4.
    const std::size_t directories = magic == 0x10B ? 96 : magic == 0x20B ? 112 : 0;
    if (directories == 0) return std::nullopt;
    const std::uint64_t count = Little(optional + directories - 4, 4);
    if (count <= IMAGE_DIRECTORY_ENTRY_SECURITY) return TCertificateTable{};
    const unsigned char* entry = optional + directories + 8 * IMAGE_DIRECTORY_ENTRY_SECURITY;
    return TCertificateTable{Little(entry, 4), Little(entry + 4, 4)};
}

std::uint64_t FileSize(HANDLE file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

const wchar_t kCutShort[] = L"the file ends before the packed product does";

}  // namespace

bool ReadAt(HANDLE file, std::uint64_t offset, void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        const DWORD step = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD read = 0;
        if (!ReadFile(file, bytes, step, &read, &at) || read == 0) return false;
        bytes += read;
        offset += read;
        size -= read;
    }
    return true;
}

std::optional<TPayloadPlace> LocatePayload(HANDLE file, std::wstring& problem) {
    const std::uint64_t fileSize = FileSize(file);
    const auto table = CertificateTable(file);
    if (!table) {
        problem = L"its program header cannot be read";
        return std::nullopt;
    }
    std::uint64_t end = fileSize;
    if (table->size != 0) {
        // A signature names its own place; a download cut short has lost it.
        if (table->offset > fileSize || table->size > fileSize - table->offset) {
            problem = kCutShort;
            return std::nullopt;
        }
        end = table->offset;
    }
    // The trailer, and behind it the zeros that may align the signature.
    unsigned char tail[kTrailerSize + 7];
    const std::uint64_t tailStart = end >= sizeof tail ? end - sizeof tail : 0;
    const std::size_t tailSize = static_cast<std::size_t>(end - tailStart);
    if (tailSize < kTrailerSize || !ReadAt(file, tailStart, tail, tailSize)) {
        problem = kCutShort;
        return std::nullopt;
    }
    std::size_t trailerEnd = tailSize;
    while (trailerEnd > kTrailerSize && tailSize - trailerEnd < 7 && tail[trailerEnd - 1] == 0) --trailerEnd;
    const unsigned char* trailer = tail + trailerEnd - kTrailerSize;
    if (std::memcmp(trailer + 24, kTrailerMagic, 8) != 0) {
        problem = kCutShort;
        return std::nullopt;
    }
    if (Little(trailer + 20, 4) != kTrailerVersion) {
        problem = L"it was packed in a form this setup program does not know";
        return std::nullopt;
    }
    const TPayloadPlace place{Little(trailer, 8), Little(trailer + 8, 8), static_cast<std::uint32_t>(Little(trailer + 16, 4))};
    const std::uint64_t trailerStart = tailStart + trailerEnd - kTrailerSize;
    if (place.offset > trailerStart || place.size > trailerStart - place.offset || place.size == 0) {
        problem = L"its trailer names no place for the packed product";
        return std::nullopt;
    }
    return place;
}

bool PayloadIntact(HANDLE file, const TPayloadPlace& place, std::wstring& problem) {
    std::vector<unsigned char> buffer(1 << 20);
    std::uint32_t crc = 0;
    for (std::uint64_t done = 0; done < place.size;) {
        const std::size_t step =
            place.size - done < buffer.size() ? static_cast<std::size_t>(place.size - done) : buffer.size();
        if (!ReadAt(file, place.offset + done, buffer.data(), step)) {
            problem = kCutShort;
            return false;
        }
        crc = UpdateCrc32(crc, buffer.data(), step);
        done += step;
    }
    if (crc != place.crc) {
        problem = L"the packed product's check sum does not match";
        return false;
    }
    return true;
}

}  // namespace tarvo::launcher
