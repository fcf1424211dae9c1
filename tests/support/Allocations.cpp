/*
 * Counts what one thread requests from the heap while a given call runs. Depending on the build, a
 * sanitizer hook, patched import tables or replacement C functions report the size of a request to
 * one record function, which adds it to the tally if it comes from the watched thread. The tally
 * belongs to the whole process, so two measurements must not overlap.
 */
#include "tests/support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <thread>

// JUCE's containers call malloc directly, so replacing operator new would miss them: watch the C allocator instead.

namespace
{
std::atomic<std::thread::id> watchedThread;
// Needs no lock, since the watched thread is also the one that resets and reads it.
vesk::test::Allocations tally;

// Must not allocate, or the replaced malloc below would call it without end.
void record (std::size_t bytes) noexcept
{
    if (const auto watched = watchedThread.load();
        watched != std::thread::id() && watched == std::this_thread::get_id())
    {
        ++tally.count;
        tally.bytes += bytes;
    }
}
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                          void (*) (const volatile void*));

static void installHooks()
{
    // Static, so that repeated measurements install one pair of hooks; a second pair would count a
    // request twice.
    [[maybe_unused]] static const auto once = __sanitizer_install_malloc_and_free_hooks (
        [] (const volatile void*, std::size_t bytes) { record (bytes); }, [] (const volatile void*) {});
}

#elif defined(_WIN32)

    #include <windows.h>

namespace
{
template <typename Type>
Type* at (HMODULE module, DWORD offset)
{
    return reinterpret_cast<Type*> (reinterpret_cast<ULONG_PTR> (module) + offset);
}

/** Points a module's imports of one function of the C run-time library at another. */
template <typename Function>
void redirect (HMODULE module, Function* from, Function* to)
{
    const auto* headers =
        at<IMAGE_NT_HEADERS> (module, static_cast<DWORD> (at<IMAGE_DOS_HEADER> (module, 0)->e_lfanew));
    const auto imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    // The descriptors end at a zero Name, and a library's slots at a null pointer. Slots are
    // matched by the address they hold, so a repeated run finds nothing left to change.
    for (auto* library = at<IMAGE_IMPORT_DESCRIPTOR> (module, imports); library->Name != 0; ++library)
        for (auto** slot = at<Function*> (module, library->FirstThunk); *slot != nullptr; ++slot)
            if (DWORD protection; *slot == from && VirtualProtect (slot, sizeof (*slot), PAGE_READWRITE, &protection))
            {
                *slot = to;
                VirtualProtect (slot, sizeof (*slot), protection, &protection);
            }
}

/** Records the calls of one allocator. The function given as `sizeOf` tells the bytes from the arguments. */
template <auto sizeOf, typename... Arguments>
void watch (const char* name)
{
    using Function = void*(Arguments...);

    // Static, so that the watcher needs no capture and converts to a plain function pointer. As
    // sizeOf is part of the template, calloc and _aligned_malloc keep separate originals despite
    // their equal argument types.
    static const auto real =
        reinterpret_cast<Function*> (reinterpret_cast<void (*)()> (GetProcAddress (GetModuleHandleA ("msvcrt"), name)));

    Function* const watcher = [] (Arguments... arguments)
    {
        record (sizeOf (arguments...));
        return real (arguments...);
    };

    // A module not loaded yet is skipped, and picked up by the first measurement after it loads.
    for (auto module : { GetModuleHandleA (nullptr), GetModuleHandleA ("VESK.vst3") })
        if (module != nullptr)
            redirect (module, real, watcher);
}

std::size_t mallocSize (std::size_t bytes) { return bytes; }
std::size_t callocSize (std::size_t count, std::size_t bytes) { return count * bytes; }
std::size_t reallocSize (void*, std::size_t bytes) { return bytes; }
std::size_t alignedSize (std::size_t bytes, std::size_t) { return bytes; }

void installHooks()
{
    watch<mallocSize, std::size_t> ("malloc");
    watch<callocSize, std::size_t, std::size_t> ("calloc");
    watch<reallocSize, void*, std::size_t> ("realloc");
    watch<alignedSize, std::size_t, std::size_t> ("_aligned_malloc");
}
} // namespace

#else

// The dynamic linker prefers these to the C library's own, in every module of the process.
    #pragma GCC visibility push(default)
extern "C" {
// The C library's own entry points: calling malloc from its replacement would recurse.
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);

void* malloc (std::size_t bytes) noexcept
{
    record (bytes);
    return __libc_malloc (bytes);
}

void* calloc (std::size_t count, std::size_t bytes) noexcept
{
    record (count * bytes);
    return __libc_calloc (count, bytes);
}

void* realloc (void* memory, std::size_t bytes) noexcept
{
    record (bytes);
    return __libc_realloc (memory, bytes);
}

void* aligned_alloc (std::size_t alignment, std::size_t bytes) noexcept
{
    record (bytes);
    return __libc_memalign (alignment, bytes);
}
}
    #pragma GCC visibility pop

static void installHooks() {}

#endif

vesk::test::Allocations vesk::test::allocationsDuring (const std::function<void()>& call)
{
    installHooks();

    // The watch starts after the hooks and the reset, so that preparation does not count.
    tally = {};
    watchedThread = std::this_thread::get_id();
    call();
    watchedThread = std::thread::id();
    return tally;
}
