// Putting values into a command line that a vendor wrote.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvo {

// Placeholders and the values they stand for.
using TPlaceholderValues = std::vector<std::pair<std::string, std::string>>;

// Replaces every placeholder (found without regard to case; where several start
// at one place, the first of the list) by its value, quoted by the rules the
// Windows command line is split by: each value arrives as literal text of the
// argument it stands in, whatever quotes, blanks or backslashes it holds. The
// text around the placeholders is kept as written; values are not searched again.
std::string InsertCommandLineValues(const std::string& text, const TPlaceholderValues& values);

}  // namespace tarvo
