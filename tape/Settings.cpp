// SPDX-License-Identifier: MIT
#include "Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "Folders.h"
#include "Json.h"

namespace quorvel::tape {
namespace {

constexpr std::size_t kMaxInitials = 16;

}  // namespace

Settings::Settings(std::string path) : File(std::move(path)) {
  // A file that cannot be opened yields no lines, so the settings start empty without an error.
  std::ifstream in(File);
  std::string line;
  while (std::getline(in, line)) {
    // The first equals sign divides the line: "a=b=c" gives the name "a" and the value "b=c". A
    // line without one is dropped, and a later Save does not write it back.
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) Values[line.substr(0, equals)] = line.substr(equals + 1);
  }
}

std::optional<std::string> Settings::Get(const std::string& name) const {
  const auto found = Values.find(name);
  if (found == Values.end()) return std::nullopt;
  return found->second;
}

bool Settings::Save(std::string& why) const {
  if (!MakeFolders(File, why)) return false;
  // Written beside it and renamed over it, so that a crash leaves the old file or the new one.
  const std::string temporary = File + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [name, value] : Values) out << name << '=' << value << '\n';
    // Flushing brings a failed write to light before the rename can replace the old file.
    out.flush();
    if (!out) {
      why = "cannot write " + temporary;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), File.c_str()) != 0) {
    why = "cannot write " + File + " (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

std::string DefaultSettingsPath() {
  std::string folder = Env("XDG_CONFIG_HOME");
  // A relative path counts as unset, and the folder under HOME is used instead.
  if (folder.empty() || folder.front() != '/') folder = Env("HOME") + "/.config";
  return folder + "/quorvel/tape.conf";
}

std::string CleanInitials(const std::string& typed) {
  std::string clean;
  for (char c : ValidUtf8(typed)) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be lost.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean.push_back(c);
  }
  const std::size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
  // At most kMaxInitials characters, never half of one.
  std::size_t bytes = 0;
  // Each round takes one lead byte and then its continuation bytes (10xxxxxx), so sixteen two-byte
  // letters keep all 32 bytes.
  for (std::size_t count = 0; bytes < clean.size() && count < kMaxInitials; ++count) {
    ++bytes;
    while (bytes < clean.size() && (static_cast<unsigned char>(clean[bytes]) & 0xC0) == 0x80)
      ++bytes;
  }
  return clean.substr(0, bytes);
}

}  // namespace quorvel::tape
