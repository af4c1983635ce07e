#pragma once
// The page's names of the programs' keys: the KeyboardEvent.key name a
// browser gives the key ("Enter", "ArrowLeft", "y").
#include <string>

namespace lytes {

/// The KeyboardEvent.key name of a key text; a one-character key is itself.
std::string keyEventName(const std::string& key);

}  // namespace lytes
