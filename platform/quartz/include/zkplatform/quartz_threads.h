// The threads a drawing runs on. The C library makes a thread's share of a loaded module's
// thread-local storage (the drawing library's among it) and the record of each thread-local
// object's destructor on the thread's first use of them, and ends the process when memory has
// run out by then. Both calls below have that done while memory is there: a drawing that
// runs out of memory later ends in an error of its own.
#pragma once

namespace zkplatform {

// Starts the kept threads on which pages are drawn and pictures coded in bands, without
// waiting for them; each makes its thread-local data as it starts. For the module's loading,
// before its first drawing.
void startDrawingThreads();

// For the start of a drawing call, before anything of it takes memory: makes the calling
// thread's thread-local data (once) and waits until every kept thread started has made its.
void prepareDrawingThread();

}  // namespace zkplatform
