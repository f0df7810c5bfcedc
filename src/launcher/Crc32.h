// The CRC-32 of zip and gzip, which the packer writes into the setup program's
// trailer so that a damaged download is told from a whole one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvo::launcher {

// Continues crc (0 to begin) over size bytes of data.
std::uint32_t UpdateCrc32(std::uint32_t crc, const void* data, std::size_t size);

}  // namespace tarvo::launcher
