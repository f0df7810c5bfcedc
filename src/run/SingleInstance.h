// One Tarvo installation or removal at a time on a machine: a named mutex in the
// Global namespace, held for the whole run.
#pragma once

#include "base/WinHandles.h"

namespace tarvo {

class TSingleInstance {
public:
    TSingleInstance();
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // False when another run holds it: this one must stop before it changes anything.
    bool Acquired() const { return owned_; }

private:
    TKernelHandle mutex_;
    bool owned_ = false;
};

}  // namespace tarvo
