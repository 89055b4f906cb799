// Threads kept for the process on which the writers code the bands of large pictures: started
// on first use, parked between pictures, so a picture pays neither for starting threads nor
// for their fresh stacks.
#pragma once

#include <cstddef>
#include <functional>

namespace zkplatform::detail {

// The processors this process may run on (its affinity), at least 1.
unsigned usableProcessors();

// Runs work(0) ... work(count - 1), each once, on the calling thread and on up to `helpers`
// kept threads, and returns when all have run. Work of several callers at once is shared out
// among the same threads; a caller never waits for a thread to be free: it does what is left
// of its own work itself. `work` must not throw.
void runOnWorkers(std::size_t count, unsigned helpers, std::function<void(std::size_t)> const& work);

}  // namespace zkplatform::detail
