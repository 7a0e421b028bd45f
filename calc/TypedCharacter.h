// SPDX-License-Identifier: MIT
#pragma once
// The key that a character typed on any face sends: the faces read Unicode text (a keyboard's,
// a paste, a phone's), the calculator takes ISO 8859-1 captions.

namespace quorvel {

/// The caption byte for the character `code`: an ISO 8859-1 character as itself; a character
/// outside it that looks like one a chemist types for a key as that character (the Greek mu as
/// the micro sign, full-width digits and letters, the minus sign, thin and narrow spaces, script
/// l for the litre; superscripts as a power, vulgar fractions as one, which no answer reads);
/// any other as 0x7F, which is no key.
char KeyOfCharacter(char32_t code);

}  // namespace quorvel
