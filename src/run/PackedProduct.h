// A setup program made by scripts/pack: this engine with a product's cabinet
// behind its image. The product is unpacked into a private folder of its own
// and installed from there, as if the engine had been started in that folder
// with the same command line; the folder goes when the run ends.
#pragma once

#include <optional>

namespace tarvo {

class TUserInterface;
class TWizardHost;
struct TCommandLine;

// The run's exit code when this program carries a product, whole or damaged
// (1603, nothing installed); none when it is a plain engine.
std::optional<int> RunPackedProduct(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line);

}  // namespace tarvo
