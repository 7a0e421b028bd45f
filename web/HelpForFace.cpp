// SPDX-License-Identifier: MIT
// Writes the help document as the web page shows it: its own parts and the common ones, as every
// face reads the one document (res/HelpFaces.h). Runs at build time, before the help is rendered.
//
// Usage: quorvel-help-for-face INPUT OUTPUT
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "HelpFaces.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: quorvel-help-for-face INPUT OUTPUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string document{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in) {
    std::fprintf(stderr, "quorvel-help-for-face: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << quorvel::HelpForFace(document, quorvel::kWebFace);
  out.close();
  if (!out) {
    std::fprintf(stderr, "quorvel-help-for-face: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
