// SPDX-License-Identifier: MIT
#include "TapeFiles.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvel::tape::testing {
namespace {

// Gives each test a fresh folder under /tmp and puts its own pwrite64 before the C library's, so
// that this one flag decides whether a write fails or is passed on.
bool gFull = false;

template <class Function>
Function* Next(const char* name) {
  // RTLD_NEXT looks past this program's own definition; a plain lookup could find the replacement,
  // which would then call itself.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void TapeFolder::SetUp() {
  char pattern[] = "/tmp/quorvel-tape-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  Folder = pattern;
}

void TapeFolder::TearDown() {
  std::filesystem::remove_all(Folder);
}

std::string TapeFolder::Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

FullDisk::FullDisk() = default;

FullDisk::~FullDisk() {
  // The flag is global, so a test that ends early must not leave the disk full for the next one.
  gFull = false;
}

void FullDisk::Fill(bool full) {
  gFull = full;
}

}  // namespace quorvel::tape::testing

// SQLite writes its files with these: while the disk is full they fail as a full disk does.
extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
  static auto* const kNext =
      quorvel::tape::testing::Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  if (quorvel::tape::testing::gFull) {
    errno = ENOSPC;
    return -1;
  }
  return kNext(fd, data, size, offset);
}
