// The error that ends the installation's stages at a safe point once the person
// has chosen to stop, so that the journal can undo what they did. The question
// and the flag polled for it are the form's (InstallationCancel.cpp).
#pragma once

#include "base/TarvoErrors.h"

namespace tarvo {

class EInstallationCancelled : public ETarvoError {
public:
    EInstallationCancelled() : ETarvoError("The installation was cancelled.") {}
};

}  // namespace tarvo
