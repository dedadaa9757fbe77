#pragma once
// The solver's resident threads. Its parallel sections are short (a single
// solve of the Lanczos, one product by the mass, a phase of the assembly:
// a few milliseconds each, hundreds of them per analysis); a thread made
// and ended for each one costs its start on the caller's path and, at its
// end, the release of its stack, which stops every core running the
// process. These threads are made once and sleep between sections.
#include <functional>

namespace corlin::fem {

// Runs f(k) once for each k = 0 .. parti - 1 and returns when all have
// returned: k = 0 first on the calling thread, the others on the resident
// threads, the caller taking those not yet begun. A call made from inside
// a section, or while another thread's section holds the resident ones,
// gets threads of its own. Which thread runs which k is not fixed: what f
// does with k must not depend on it. The exception of the lowest k is
// thrown again.
void InSquadra(int parti, const std::function<void(int)>& f);

} // namespace corlin::fem
