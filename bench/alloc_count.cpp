// The counting allocators. Qt keeps its strings, lists and regions in malloc'd
// blocks and the game's C++ code uses operator new, so both are counted; each
// forwards to the C library's own allocator, so blocks may be freed by either.
#include "bench/alloc_count.h"

#include <atomic>
#include <cstddef>
#include <new>

extern "C" {
// The C library's own entry points, which the replacements below forward to. Because this program
// defines malloc and the others itself, calling them by their usual names here would call these
// same functions again.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace bench {
namespace {

// Qt's display connection reads events on a thread of its own: atomic, relaxed.
std::atomic<std::uint64_t> counted{0};

// Counts every call, including one that returns null, and passes the block through unchanged.
void* Counted(void* block) {
    counted.fetch_add(1, std::memory_order_relaxed);
    return block;
}

// A zero size is raised to 1 so that new still returns a distinct block. A null result throws
// std::bad_alloc at once, without calling a new-handler.
void* NewBlock(std::size_t size) {
    void* block = Counted(__libc_malloc(size == 0 ? 1 : size));
    if (!block) throw std::bad_alloc();
    return block;
}

// The alignment goes to memalign unchanged, for example 64 for a type declared alignas(64). Zero
// size and failure are handled as in NewBlock.
void* NewAligned(std::size_t size, std::align_val_t alignment) {
    void* block =
        Counted(__libc_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size));
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

// The total since the process started; nothing ever subtracts from it.
std::uint64_t Allocations() {
    return counted.load(std::memory_order_relaxed);
}

}  // namespace bench

extern "C" {

// Each allocating entry point counts one per call. realloc counts too, even when it only shrinks a
// block.
void* malloc(std::size_t size) {
    return bench::Counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) {
    return bench::Counted(__libc_calloc(count, size));
}
void* realloc(void* block, std::size_t size) {
    return bench::Counted(__libc_realloc(block, size));
}
// Frees are passed on but not counted.
void free(void* block) {
    __libc_free(block);
}
// Any null result reports 12, so failures other than lack of memory are not told apart.
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    *block = bench::Counted(__libc_memalign(alignment, size));
    return *block ? 0 : 12;  // ENOMEM
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return bench::Counted(__libc_memalign(alignment, size));
}

}  // extern "C"

void* operator new(std::size_t size) {
    return bench::NewBlock(size);
}
void* operator new[](std::size_t size) {
    return bench::NewBlock(size);
}
// The nothrow forms count the same way but return null on failure instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return bench::Counted(__libc_malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return bench::Counted(__libc_malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return bench::NewAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return bench::NewAligned(size, alignment);
}
// Every delete form ends in __libc_free and ignores size and alignment, because the C library
// frees memalign blocks the same way as malloc blocks.
void operator delete(void* block) noexcept {
    __libc_free(block);
}
void operator delete[](void* block) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
