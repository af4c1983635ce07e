#pragma once
// The page's names of the programs' keys: the KeyboardEvent.key name a
// browser gives the key ("Enter", "ArrowLeft", "y").
#include <string>

#include "key.h"

namespace lytes {

/// The KeyboardEvent.key name of a key; a character key is its character,
/// and a key the page has no name for is "Unidentified".
std::string keyEventName(Key key);

}  // namespace lytes
