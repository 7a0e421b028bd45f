// SPDX-License-Identifier: MIT
// The calculator as the web page sees it: a small C interface over the core, exported from the
// WebAssembly module. A session is made once; after that no call allocates, and each key is one
// call. Texts come back as pointers into the module's memory, in ISO 8859-1.
#include <cstdint>
#include <optional>

#include "Pending.h"
#include "Press.h"

namespace quorvel::web {

struct Session {
  Session() { Arm(); }
  /// Points the help request of the (possibly fresh) calculator at this session.
  void Arm() {
    Calc.HelpJump = [this](std::string_view, std::string_view) { HelpAsked = true; };
  }

  TCalcDlg Calc;
  std::optional<FloatFault> Fault;  ///< what the last key raised
  bool HelpAsked = false;           ///< the last key asked for the help
};

}  // namespace quorvel::web

using quorvel::web::Session;

extern "C" {

/// A calculator at the main prompt, as a new program starts.
Session* QuorvelNew() {
  return new Session;
}

void QuorvelDelete(Session* session) {
  delete session;
}

/// Back to the state of a new calculator (the substance properties too).
void QuorvelReset(Session* session) {
  session->Calc = quorvel::TCalcDlg();
  session->Arm();
  session->Fault.reset();
  session->HelpAsked = false;
}

/// Types one key: a byte of ISO 8859-1; LF and CR are Enter, the Escape character abandons the
/// calculation. Returns 1 when the key raised an arithmetic error (the display then keeps its
/// line), else 0.
int QuorvelPress(Session* session, int byte) {
  session->HelpAsked = false;
  session->Fault = quorvel::Press(session->Calc, static_cast<char>(byte));
  return session->Fault ? 1 : 0;
}

/// The display line: its first character and its length.
const char* QuorvelDisplay(const Session* session) {
  return session->Calc.Edit1.View().data();
}
int QuorvelDisplaySize(const Session* session) {
  return static_cast<int>(session->Calc.Edit1.size());
}

/// The message of the last key's arithmetic error with its full stop, or "" (ends with a 0).
const char* QuorvelError(const Session* session) {
  return session->Fault ? quorvel::ErrorText(*session->Fault).data() : "";
}

/// The prompt of the question still waiting for an answer, or "" (ends with a 0).
const char* QuorvelPending(const Session* session) {
  const std::string_view prompt = quorvel::PendingPrompt(session->Calc);
  return prompt.empty() ? "" : prompt.data();
}

/// 1 when the last key asked for the help ("?" then Enter at the main prompt), else 0.
int QuorvelHelpAsked(const Session* session) {
  return session->HelpAsked ? 1 : 0;
}

}  // extern "C"
