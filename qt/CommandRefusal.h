#pragma once

#include <optional>
#include <string>

namespace disc {

// The disc-browser command (packaging/disc-browser) found no disc to show while started from
// the desktop, where its standard error reaches no one: it then starts the installed program to
// say its sentence in the error box (DISC_BROWSER_REFUSAL holds it, in UTF-8), which ends with
// kRefusedStatus when the box is closed. The variable is taken out of the environment once read.
std::optional<std::string> TakeCommandRefusal();

inline constexpr int kRefusedStatus = 2;

} // namespace disc
