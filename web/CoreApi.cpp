// SPDX-License-Identifier: MIT
// The calculator as the web page sees it: a small C interface over the core and the formula
// weights, exported from the WebAssembly module. A session is made once; after that no call
// allocates, and each key is one call. Texts come back as pointers into the module's memory: the
// calculator's in ISO 8859-1, the formula weights' in UTF-8.
#include <emscripten/em_macros.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Pending.h"
#include "Press.h"
#include "Session.h"
#include "TypedCharacter.h"

namespace quorvel::web {

/// The i-th element of the last formula weighed, if it has one.
std::optional<formula::Component> ComponentAt(const Session& session, int i) {
  const formula::Composition composition = session.Weighed.Composition();
  if (i < 0 || static_cast<std::size_t>(i) >= composition.Size()) return std::nullopt;
  return composition[static_cast<std::size_t>(i)];
}

}  // namespace quorvel::web

using quorvel::web::Session;

// The module's interface: the linker keeps and exports each function marked EMSCRIPTEN_KEEPALIVE,
// under its C name.
extern "C" {

/// A calculator at the main prompt, as a new program starts.
EMSCRIPTEN_KEEPALIVE Session* QuorvelNew() {
  return new Session;
}

EMSCRIPTEN_KEEPALIVE void QuorvelDelete(Session* session) {
  delete session;
}

/// Back to the state of a new calculator (the substance properties too).
EMSCRIPTEN_KEEPALIVE void QuorvelReset(Session* session) {
  session->Calc = quorvel::TCalcDlg();
  session->Arm();
  session->Fault.reset();
  session->HelpAsked = false;
}

/// The key a typed character sends (KeyOfCharacter): its ISO 8859-1 code, 0x7F for no key.
EMSCRIPTEN_KEEPALIVE int QuorvelKeyOf(int code) {
  return static_cast<unsigned char>(quorvel::KeyOfCharacter(static_cast<char32_t>(code)));
}

/// Types one key: a byte of ISO 8859-1; LF and CR are Enter, the Escape character abandons the
/// calculation. Returns 1 when the key raised an arithmetic error (the display then keeps its
/// line), else 0.
EMSCRIPTEN_KEEPALIVE int QuorvelPress(Session* session, int byte) {
  session->HelpAsked = false;
  session->Fault = quorvel::Press(session->Calc, static_cast<char>(byte));
  return session->Fault ? 1 : 0;
}

/// Types the weight of the last formula weighed in place of the answer being typed, as the
/// formula dialog's "Type it" does. Returns 1 when it raised an arithmetic error, else 0.
EMSCRIPTEN_KEEPALIVE int QuorvelTypeWeight(Session* session) {
  session->HelpAsked = false;
  const std::string_view weight = session->Weighed.Ok() ? session->Weighed.WeightText() : "";
  session->Fault = quorvel::PressAnswer(session->Calc, weight);
  return session->Fault ? 1 : 0;
}

/// The display line: its first character and its length.
EMSCRIPTEN_KEEPALIVE const char* QuorvelDisplay(const Session* session) {
  return session->Calc.Edit1.View().data();
}
EMSCRIPTEN_KEEPALIVE int QuorvelDisplaySize(const Session* session) {
  return static_cast<int>(session->Calc.Edit1.size());
}

/// The message of the last key's arithmetic error with its full stop, or "" (ends with a 0).
EMSCRIPTEN_KEEPALIVE const char* QuorvelError(const Session* session) {
  return session->Fault ? quorvel::ErrorText(*session->Fault).data() : "";
}

/// The prompt of the question still waiting for an answer, or "" (ends with a 0).
EMSCRIPTEN_KEEPALIVE const char* QuorvelPending(const Session* session) {
  const std::string_view prompt = quorvel::PendingPrompt(session->Calc);
  return prompt.empty() ? "" : prompt.data();
}

/// 1 when the last key asked for the help ("?" then Enter at the main prompt), else 0.
EMSCRIPTEN_KEEPALIVE int QuorvelHelpAsked(const Session* session) {
  return session->HelpAsked ? 1 : 0;
}

/// Where the page writes a formula in UTF-8 before it weighs it, and how many bytes fit there.
EMSCRIPTEN_KEEPALIVE char* QuorvelFormulaText(Session* session) {
  return session->FormulaText.data();
}
EMSCRIPTEN_KEEPALIVE int QuorvelFormulaCapacity() {
  return static_cast<int>(quorvel::web::kFormulaCapacity);
}

/// Weighs the formula of `size` bytes written at QuorvelFormulaText. Returns 1 when it is one
/// (then its weight and composition can be read), else 0 (then the message says why).
EMSCRIPTEN_KEEPALIVE int QuorvelFormulaWeigh(Session* session, int size) {
  const auto length =
      std::min(static_cast<std::size_t>(std::max(size, 0)), quorvel::web::kFormulaCapacity);
  session->Weighed =
      quorvel::formula::ParseFormula(std::string_view(session->FormulaText.data(), length));
  return session->Weighed.Ok() ? 1 : 0;
}

/// The weight of the formula, as the calculator takes it: "249.677" (ends with a 0).
EMSCRIPTEN_KEEPALIVE const char* QuorvelFormulaWeight(Session* session) {
  return session->Hand(session->Weighed.Ok() ? session->Weighed.WeightText() : "");
}

/// Why the text is no formula: "at 7: expected a formula part after the separator", or "".
EMSCRIPTEN_KEEPALIVE const char* QuorvelFormulaMessage(Session* session) {
  return session->Hand(session->Weighed.Message());
}

/// How many elements the formula has.
EMSCRIPTEN_KEEPALIVE int QuorvelFormulaElements(const Session* session) {
  return static_cast<int>(session->Weighed.Composition().Size());
}

/// The i-th element's symbol ("Cu"), name ("copper"), atoms and percent of the weight ("25.451");
/// "" and 0 past the end.
EMSCRIPTEN_KEEPALIVE const char* QuorvelFormulaSymbol(Session* session, int i) {
  const auto component = quorvel::web::ComponentAt(*session, i);
  return session->Hand(component ? component->Atom->Symbol : "");
}
EMSCRIPTEN_KEEPALIVE const char* QuorvelFormulaName(Session* session, int i) {
  const auto component = quorvel::web::ComponentAt(*session, i);
  return session->Hand(component ? component->Atom->Name : "");
}
EMSCRIPTEN_KEEPALIVE int QuorvelFormulaAtoms(const Session* session, int i) {
  // Below 10^9: every atom weighs at least 1 g/mol, and a formula less than 10^9 g/mol.
  const auto component = quorvel::web::ComponentAt(*session, i);
  return component ? static_cast<int>(component->Count) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* QuorvelFormulaPercent(Session* session, int i) {
  const auto component = quorvel::web::ComponentAt(*session, i);
  return session->Hand(component ? component->Percent.Text() : "");
}

}  // extern "C"
