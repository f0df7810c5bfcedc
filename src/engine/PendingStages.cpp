// Operations whose subsystems are not part of this build yet. Each stops the run
// with a message that names it, rather than pretending to succeed.
#include "engine/TarvoTypes.h"

namespace tarvo {

[[noreturn]] static void NotAvailable(const char* operation) {
    throw ETarvoError(std::string(operation) + " is not available in this build of Tarvo");
}


}  // namespace tarvo
