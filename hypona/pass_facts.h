#pragma once
// The record of a hypona pass, written from its values alone: the facts
// and the summary line as the screens showed them.
#include "record.h"
#include "sodium_pass.h"

namespace lytes {

/// The facts of the pass, in one order for every path: what was entered and
/// answered, the figures each screen showed (and, where a later answer
/// changed a limit, what changed), the diagnosis, the conclusion and the
/// screens shown.
RecordFacts passFacts(const SodiumPass& pass);

/// Its summary: the sodium (or its rise, on a correction check), the
/// diagnosis or conclusion, the symptom class and the limit, or the free
/// water deficit of a high sodium.
PassSummary passSummary(const SodiumPass& pass);

}  // namespace lytes
