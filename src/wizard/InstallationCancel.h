// Stopping the installation on the person's word: the question, the flag the
// progress page polls at its safe points, and the error that ends the stages
// there so that the journal can undo what they did.
#pragma once

#include "base/TarvoErrors.h"

namespace tarvo {

class EInstallationCancelled : public ETarvoError {
public:
    EInstallationCancelled() : ETarvoError("The installation was cancelled.") {}
};

}  // namespace tarvo
