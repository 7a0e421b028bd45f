// SPDX-License-Identifier: MIT
#pragma once
// A private folder for a test's tape files, removed afterwards; and a disk that fills up on
// demand, as SQLite's default file system.
#include <gtest/gtest.h>

#include <string>

namespace quorvel::tape::testing {

class TapeFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  [[nodiscard]] std::string File(const std::string& name) const { return Folder + "/" + name; }
  /// The bytes of a file, or empty.
  [[nodiscard]] static std::string Bytes(const std::string& path);

  std::string Folder;
};

/// While it lives and is filled, every write of SQLite's files fails as on a full disk (ENOSPC).
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();
  void Fill(bool full);
};

}  // namespace quorvel::tape::testing
