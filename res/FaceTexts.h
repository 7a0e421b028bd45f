// SPDX-License-Identifier: MIT
#pragma once
// Texts of the faces, each spelled here alone (UTF-8): the window and the terminal take them from
// this header, the web page from its generator (web/MakePage.cpp), and `make lint` fails where a
// face spells one of them itself (scripts/check-face-texts).

#include <array>
#include <string_view>

namespace quorvel {

/// What follows the pending question's prompt after an arithmetic error.
inline constexpr std::string_view kStillWaiting = " is still waiting for an answer.";

/// What the formula line shows while it is empty.
inline constexpr std::string_view kFormulaExample = "Type a formula, such as NaCl or CuSO4·5H2O.";

/// The terminal's hints under the face: the keys that start over, help, weigh a formula, show
/// the tape and leave, in the longest wording that fits; down to 40 columns all but the tape's
/// are named.
inline constexpr std::array<std::string_view, 7> kFaceKeyHints = {
    "Esc: start over  F1: help  F2: formula weight  F3: tape  F10: quit",
    "Esc: start over  F1: help  F2: formula  F3: tape  F10: quit",
    "Esc: clear  F1: help  F2: formula  F3: tape  F10: quit",
    "Esc: clear  F1: help  F2: formula  F10: quit",
    "Esc:clear  F1:help  F2:formula  F10:quit",
    "Esc: clear  F1: help  F10: quit",
    "F1: help  F10: quit",
};

/// The terminal's hints under the formula line, in the longest wording that fits.
inline constexpr std::array<std::string_view, 4> kFormulaKeyHints = {
    "Enter: type the weight   Esc: back   F1: help",
    "Enter: type it  Esc: back  F1: help",
    "Enter: type it  Esc: back",
    "Esc: back",
};

/// The terminal's footer under the help, in the longest wording that fits.
inline constexpr std::array<std::string_view, 5> kHelpKeyHints = {
    " Up/Down PgUp/PgDn: scroll   /: search   q or Esc: back to the calculator",
    " Up/Down PgUp/PgDn: scroll  /: search  q/Esc: back",
    " PgUp/PgDn: scroll  /: find  q/Esc: back",
    " /: search  q or Esc: back",
    " q or Esc: back",
};

/// The terminal's footer under the tape, in the longest wording that fits.
inline constexpr std::array<std::string_view, 6> kTapeKeyHints = {
    " Up/Down: choose  Enter: show  c: copy  n: note  r: correct  q or Esc: back to the calculator",
    " Up/Down: choose  Enter: show  c: copy  n: note  r: correct  q/Esc: back",
    " Enter: show  c: copy  n: note  r: correct  q/Esc: back",
    " c: copy  n: note  r: correct  q/Esc: back",
    " c:copy  n:note  r:correct  q/Esc:back",
    " q or Esc: back",
};

/// The terminal's hint under the line for a record's note.
inline constexpr std::string_view kNoteKeyHint = "Enter: add the note   Esc: back";

}  // namespace quorvel
