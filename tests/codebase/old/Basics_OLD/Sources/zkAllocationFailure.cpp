#include "zkAllocationFailure.h"

#include <cstdlib>
#include <new>

namespace {
long gCountdown = 0;
}

void zkAllocationFailure::failAt(long n) { gCountdown = n; }
void zkAllocationFailure::disarm() { gCountdown = 0; }

void* operator new(std::size_t size)
{
    if (gCountdown > 0 && --gCountdown == 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The no-throw form counts and fails like the throwing one, from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
