#include "support/no_hard_links.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

/// The error that a second name fails with, or 0 while the file system allows them.
std::atomic<int> refusal = 0;
std::atomic<int> refused = 0;

bool Refuse() {
    const int error = refusal.load();
    if (error == 0) return false;
    ++refused;
    errno = error;
    return true;
}

}  // namespace

// These take the place of the C library's for every caller in a test program that links this file: the system call
// itself is made unless a scope refuses it.
extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (Refuse()) return -1;
    return static_cast<int>(syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

extern "C" int link(const char* from, const char* to) {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

namespace engine {

NoHardLinks::NoHardLinks(int error) {
    refused = 0;
    refusal = error;
}

NoHardLinks::~NoHardLinks() {
    refusal = 0;
}

int NoHardLinks::Refused() {
    return refused.load();
}

}  // namespace engine
