#ifndef ZK_REFUSED_ALLOCATION_H
#define ZK_REFUSED_ALLOCATION_H

// Replaces the including executable's global operator new so that it refuses one allocation
// of an armed size: set gRefusedSize, and the next allocation of exactly that many bytes
// throws std::bad_alloc and disarms it; nothing else changes. With gRefusedAlways set, every
// allocation of that size is refused until the size is reset, as memory that is not there
// stays missing when asked again; gRefusedFrom refuses every allocation of at least that many
// bytes until it is reset. With gRefusedThread set, only that thread's allocations are
// refused: the engine's kept threads go on making their own data meanwhile. Include it in one
// source of an executable only.

#include <cstdlib>
#include <new>
#include <thread>

namespace {
std::size_t gRefusedSize = 0;
bool gRefusedAlways = false;
std::size_t gRefusedFrom = 0;
int gRefusals = 0;
std::thread::id gRefusedThread{};
}

void* operator new(std::size_t size)
{
    if (((gRefusedSize != 0 && size == gRefusedSize) || (gRefusedFrom != 0 && size >= gRefusedFrom)) &&
        (gRefusedThread == std::thread::id() || gRefusedThread == std::this_thread::get_id())) {
        if (!gRefusedAlways)
            gRefusedSize = 0;
        ++gRefusals;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// The replaced operator new above takes its memory from malloc, so free is the match;
// the compiler cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

// The no-throw form goes through the same refusal, so code that asks for memory without
// exceptions sees the armed failure too (and takes its memory from the same heap).
void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
    try {
        return ::operator new(size);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}

void operator delete(void* memory, std::nothrow_t const&) noexcept
{
    std::free(memory);
}

#endif
