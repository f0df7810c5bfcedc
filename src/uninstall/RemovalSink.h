// What a removal tells while it runs, for a window that shows it. The removal
// shows nothing itself: with or without a sink it undoes the same entries.
#pragma once

#include <cstddef>
#include <string>

#include "base/TextIds.h"

namespace tarvo {

class TRemovalSink {
public:
    virtual ~TRemovalSink() = default;
    // The document has been read and nothing has changed yet; false leaves the
    // product as it is. productName as the list of installed programs shows it.
    virtual bool Begin(const std::string& productName) = 0;
    // What is being removed now: one status text of the catalogue.
    virtual void Status(TTextId status) = 0;
    // done of total steps are behind.
    virtual void Progress(size_t done, size_t total) = 0;
};

}  // namespace tarvo
