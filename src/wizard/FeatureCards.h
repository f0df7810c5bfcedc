// A user's expansion cards as the feature page's popups list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

struct TPalmBinding;

// The user's offered cards, top entry of the popups (card position 0) first:
// Palm Desktop's own order, the reverse of ListCardSlots. Empty for no user.
std::vector<std::string> PopupCardNames(TPalmBinding& palm, int32_t userIndex);

// The position of the card of that name, blanks around it and letter case aside; -1 when none.
int CardPositionNamed(const std::vector<std::string>& names, const std::string& name);

}  // namespace tarvo
