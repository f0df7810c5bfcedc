// The native build's stand-in for base's owning handles: the settings layer
// names TFileHandle only through a declaration it never calls.
#pragma once

namespace tarvo {

class TFileHandle {};

}  // namespace tarvo
