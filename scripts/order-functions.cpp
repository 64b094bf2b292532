// Lists which of a program's functions run. Loaded into the program ahead of it (LD_PRELOAD), it puts a breakpoint on
// the first byte of every function named in TARNOX_TRACE_IN (addresses in hex, one a line); the first call of each
// traps, the byte goes back and the call goes on, so each function costs one trap. After TARNOX_TRACE_SECONDS the
// addresses of those that ran go to TARNOX_TRACE_OUT. Built and used by scripts/order-functions.
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <thread>
#include <vector>

namespace {

std::vector<std::uintptr_t> entries;
std::vector<unsigned char> firstBytes;
std::atomic<bool>* ran = nullptr;

void OnTrap(int, siginfo_t*, void* context) {
    auto* state = static_cast<ucontext_t*>(context);
    std::uintptr_t at = state->uc_mcontext.gregs[REG_RIP] - 1;
    auto found = std::lower_bound(entries.begin(), entries.end(), at);
    if (found == entries.end() || *found != at) {
        // Not one of ours: the program's own trap, which ends it as it would have.
        signal(SIGTRAP, SIG_DFL);
        return;
    }
    std::size_t index = found - entries.begin();
    // Two threads may meet the same breakpoint at once; both put back the same byte.
    *reinterpret_cast<volatile unsigned char*>(at) = firstBytes[index];
    ran[index].store(true, std::memory_order_relaxed);
    state->uc_mcontext.gregs[REG_RIP] = at;
}

void WriteRan(const char* path) {
    FILE* file = std::fopen(path, "w");
    if (!file)
        return;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (ran[i].load(std::memory_order_relaxed))
            std::fprintf(file, "%lx\n", static_cast<unsigned long>(entries[i]));
    std::fclose(file);
}

__attribute__((constructor)) void Start() {
    const char* in = std::getenv("TARNOX_TRACE_IN");
    const char* out = std::getenv("TARNOX_TRACE_OUT");
    if (!in || !out)
        return;
    FILE* file = std::fopen(in, "r");
    if (!file)
        return;
    unsigned long address;
    while (std::fscanf(file, "%lx", &address) == 1)
        entries.push_back(address);
    std::fclose(file);
    if (entries.empty())
        return;
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    ran = new std::atomic<bool>[entries.size()]();
    firstBytes.resize(entries.size());

    struct sigaction action{};
    action.sa_sigaction = OnTrap;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(SIGTRAP, &action, nullptr);

    // The program's own code runs only after this constructor, so nothing executes the bytes as they change.
    std::uintptr_t page = sysconf(_SC_PAGESIZE);
    std::uintptr_t low = entries.front() & ~(page - 1), high = (entries.back() + page) & ~(page - 1);
    if (mprotect(reinterpret_cast<void*>(low), high - low, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* first = reinterpret_cast<unsigned char*>(entries[i]);
        firstBytes[i] = *first;
        *first = 0xCC;
    }

    const char* seconds = std::getenv("TARNOX_TRACE_SECONDS");
    double wait = seconds ? std::atof(seconds) : 12.0;
    std::thread([wait, out] {
        usleep(static_cast<useconds_t>(wait * 1e6));
        WriteRan(out);
    }).detach();
}

} // namespace
