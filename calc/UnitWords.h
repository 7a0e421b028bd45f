// SPDX-License-Identifier: MIT
#pragma once
// The unit words a chemist types after a number: "MCG", "MM" for millimolar, "MG/ML" (which
// arrives as "MGML", since "/" is no key). A word that a first letter alone would read a thousand
// or a million times off, and that names no unit or kind of the question, is refused instead
// ("MG" at a concentration, "ML" at a weight, "MMOL" at either amount, "MOL/KG" at a
// concentration). The typed letters are matched against a question's words in order and the
// first word they begin with decides; with none, the first letter decides.

#include <string_view>

namespace quorvel {

/// The unit letter that the typed `letters` name at a weight question: 'U' for "MCG..." and
/// "MICRO...", 0 for a refused word (a volume, an amount of substance), else their first letter
/// (0 when none).
char WeightUnitLetter(std::string_view letters);
/// The unit letter that the typed `letters` name at a volume question: 'U' for "MCL..." and
/// "MICRO...", 0 for a refused word (a weight, an amount of substance), else their first letter
/// (0 when none).
char VolumeUnitLetter(std::string_view letters);

/// The letters that name the unit when a blank ends the first `wordEnd` of them: all of them when
/// the second word goes on naming the unit ("% W/V", "FL OZ", "MG / ML"), else the first word, the
/// second being the substance ("M NACL", "MM MES", "G GLUCOSE").
std::string_view UnitPart(std::string_view letters, std::size_t wordEnd);

/// Whether the letters typed with a formula, equivalent or ion weight name a unit a thousand
/// times off grams per mole: kDa, kg/mol. Other letters (g/mol, a formula) are not read.
bool MolarMassRefused(std::string_view letters);
/// Whether the letters typed with a density name a unit other than grams per millilitre or one
/// of the same value (g/cc, g/cm³, kg/L, SG): 1000 g/L would be read as 1000 g/mL.
bool DensityRefused(std::string_view letters);

/// What the typed letters say at a concentration question.
struct ConcReading {
  char Letter;     ///< the kind letter a word names, else the first typed letter (0 when none)
  bool Refused;    ///< a refused word: asked again, as for a letter that names no kind
  double Divisor;  ///< the typed number counts this many of the kind's unit: 1000 for "MM"
};
ConcReading ReadConcWord(std::string_view letters);

}  // namespace quorvel
