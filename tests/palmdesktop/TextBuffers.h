// Handing texts to callers through a buffer and a size. The size holds the
// buffer's capacity in characters on the way in; on the way out the length the
// text needs, its terminating zero included. A capacity of 1 thus asks for the
// length, and a second call with the same size variable fills the buffer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "StandInLayout.h"

namespace tarvo::standin {

template <typename Size>
int32_t FillText(const std::string& text, char* buffer, Size* size) {
    if (!size) return kErrBadArgument;
    const std::size_t needed = text.size() + 1;
    const bool fits = buffer && *size > 0 && static_cast<std::size_t>(*size) >= needed;
    if (fits)
        std::memcpy(buffer, text.c_str(), needed);
    else if (buffer && *size > 0)
        buffer[0] = '\0';
    *size = static_cast<Size>(needed);
    return fits ? kOk : kErrBufferTooSmall;
}

}  // namespace tarvo::standin
