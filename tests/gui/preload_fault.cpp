// A library the crash tests preload into the program (LD_PRELOAD), so that the program faults for
// real without any switch of its own that a user could trip: with TAVOLIN_TEST_FAULT naming a
// fault, SIGUSR1 makes that fault on the program's main thread. The program itself never handles
// SIGUSR1, nor reads the variable. "abort-then-fault" aborts, and the next write(2) the main
// thread makes then faults: a fault inside what handles the abort. Once the fault is made, every
// allocation of the main thread (malloc, calloc, realloc, and so operator new) says so on standard
// error, "tavolin: (test) allocated after the fault", since nothing that handles a fault may.
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace {

const char* fault = nullptr;
volatile sig_atomic_t faultInWrites = 0, faultMade = 0;

// Opaque to the compiler, so that no fault is known to it and turned into something else.
volatile std::uintptr_t unmapped = 16;
volatile int zero = 0, one = 1;
volatile int depth = 0;

// Recurses until the stack has no room left: each call keeps a kilobyte of its own.
int Deeper(int n) {
  volatile char frame[1024];
  frame[0] = char(n);
  depth = n;
  return n < 0 ? 0 : Deeper(n + 1) + frame[0];
}

void MakeFault(int) {
  // The fault belongs to the main thread, whichever thread the signal reached.
  if (gettid() != getpid()) {
    tgkill(getpid(), getpid(), SIGUSR1);
    return;
  }
  faultMade = 1;
  if (strcmp(fault, "segv") == 0) {
    *reinterpret_cast<volatile int*>(unmapped) = 1;  // nothing is mapped at the first page
  } else if (strcmp(fault, "stack") == 0) {
    Deeper(0);
  } else if (strcmp(fault, "fpe") == 0) {
    zero = one / zero;  // an integer division by zero
  } else if (strcmp(fault, "ill") == 0) {
    __builtin_trap();  // an instruction that is no instruction (ud2)
  } else if (strcmp(fault, "bus") == 0) {
    // A page of a mapped file past the file's end: the file is empty.
    const int fd = memfd_create("empty", 0);
    const void* page = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
    zero = *static_cast<const volatile int*>(page);
  } else if (strcmp(fault, "abort") == 0) {
    abort();
  } else if (strcmp(fault, "abort-then-fault") == 0) {
    faultInWrites = 1;
    abort();
  }
}

__attribute__((constructor)) void Arm() {
  fault = getenv("TAVOLIN_TEST_FAULT");
  if (!fault) return;
  struct sigaction action {};
  action.sa_handler = MakeFault;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace {

void NoteAllocation() {
  static const char kNote[] = "tavolin: (test) allocated after the fault\n";
  if (faultMade && gettid() == getpid()) syscall(SYS_write, 2, kNote, sizeof kNote - 1);
}

}  // namespace

extern "C" void* malloc(size_t bytes) {
  NoteAllocation();
  return __libc_malloc(bytes);
}
extern "C" void* calloc(size_t count, size_t bytes) {
  NoteAllocation();
  return __libc_calloc(count, bytes);
}
extern "C" void* realloc(void* block, size_t bytes) {
  NoteAllocation();
  return __libc_realloc(block, bytes);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  if (faultInWrites && gettid() == getpid()) *reinterpret_cast<volatile int*>(unmapped) = 1;
  return syscall(SYS_write, fd, bytes, count);
}
