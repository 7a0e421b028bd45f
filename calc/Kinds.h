// SPDX-License-Identifier: MIT
#pragma once
// The concentration kind letters and their groups.

namespace quorvel {

/// M molar, N normal, % percent by weight, W weight per volume percent, P ppm, I ion ppm.
constexpr bool IsKind(char c) {
  return c == 'M' || c == 'N' || c == '%' || c == 'W' || c == 'P' || c == 'I';
}
/// The kinds whose conversion needs the formula weight.
constexpr bool IsMolarOrIon(char c) {
  return c == 'M' || c == 'I';
}
/// The kinds by weight of the solution, which need a density to meet a volume.
constexpr bool IsByWeight(char c) {
  return c == '%' || c == 'P' || c == 'I';
}
/// The kinds by volume of the solution, which a volume dilutes without a density.
constexpr bool IsByVolume(char c) {
  return c == 'M' || c == 'N' || c == 'W';
}
/// The parts-per-million kinds, ten thousand to the percent.
constexpr bool IsPpm(char c) {
  return c == 'P' || c == 'I';
}

}  // namespace quorvel
