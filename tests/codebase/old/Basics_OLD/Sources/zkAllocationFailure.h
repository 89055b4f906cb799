#ifndef ZKALLOCATIONFAILURE_H
#define ZKALLOCATIONFAILURE_H

// Arms the test executable's operator new to fail once, at the n-th allocation from now
// (1 = the next one), so tests can reach the out-of-memory paths.
namespace zkAllocationFailure {
void failAt(long n);
void disarm();
} // namespace zkAllocationFailure

#endif
