// Unpacks the setup program's cabinet with the system's cabinet library (FDI).
#pragma once

#include <string>
#include <vector>

#include "launcher/MemberPlaces.h"
#include "launcher/Payload.h"

namespace tarvo::launcher {

// Why an unpacking stopped: the cabinet is damaged, names a file outside the
// folder, or the folder could not take a file.
enum class TUnpackFailure { None, Damaged, MemberOutside, CannotWrite };

struct TUnpackResult {
    TUnpackFailure failure = TUnpackFailure::None;
    std::wstring detail;                // the reason, or the member's name
    int files = 0;                      // members unpacked
    std::vector<TSpreadMember> spread;  // members not where their names say
};

// Unpacks the cabinet at place in the file at programPath into folder (ending
// with a backslash). Every member's size is checked against the cabinet; a
// member whose name leaves the folder stops the unpacking. With spread, the
// members of a large folder may go elsewhere in folder (TMemberPlaces).
TUnpackResult UnpackCabinet(const std::wstring& programPath, const TPayloadPlace& place, const std::wstring& folder,
                            bool spread);

}  // namespace tarvo::launcher
