// SPDX-License-Identifier: MIT
#pragma once
// Feeds typed bytes to the calculator as keys and reports each key's outcome to a sink.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Calc.h"

namespace quorvel::term {

/// What one key did.
struct KeyOutcome {
  char Key;                         ///< the typed character; '\r' for Enter
  std::optional<FloatFault> Fault;  ///< the fault the key raised, if any
  bool Help;                        ///< the key asked for help: the topic of a help file
  std::string_view HelpFile;        ///< the file the core named, until the next key
  std::string_view HelpTopic;       ///< the topic in it, until the next key
};

/// Sees every key after the calculator took it, as the user saw it (the tape records so).
class KeyWatcher {
 public:
  virtual ~KeyWatcher() = default;
  virtual void Saw(const TCalcDlg& calc, const KeyOutcome& outcome) = 0;
  /// The face is up and can tell the user something.
  virtual void FaceReady() {}
};

/// Types characters into one calculator. LF and CR are Enter; CR followed by LF is one Enter,
/// also when the two arrive in different chunks. Bytes that form a UTF-8 character type the key
/// it stands for (KeyOfCharacter: the micro sign and the Greek mu type U, a superscript five a
/// power), on its last byte; any other byte is the ISO 8859-1 character. Each byte is one key
/// for the sink and the watcher: the first bytes of a UTF-8 character are keys that do nothing.
class KeyFeed {
 public:
  using Sink = std::function<void(const TCalcDlg&, const KeyOutcome&)>;

  /// `watcher`, if any, sees each key before the sink does.
  KeyFeed(TCalcDlg& calc, Sink sink, KeyWatcher* watcher = nullptr);

  /// Types every byte of `bytes`.
  void Type(std::string_view bytes);
  /// Types one key: a one-character caption, or '\r' for Enter.
  void Press(char key);
  /// Types `keys` in place of the answer being typed (a formula weight handed over); the sink
  /// and the watcher see it as one key 0.
  void PressAnswer(std::string_view keys);
  /// The end of the input: a last answer typed without its line end is answered, as the last
  /// line of a file that an editor wrote without a final newline.
  void Finish();

 private:
  TCalcDlg& Calc;
  Sink Reported;
  void Report(std::optional<FloatFault> fault, char key);
  char KeyOfByte(unsigned char byte);

  KeyWatcher* Watcher;
  bool AfterCr = false;
  bool Unanswered = false;  ///< bytes were typed after the last LF or CR
  char32_t Partial = 0;     ///< the bits of the UTF-8 character begun, so far
  std::size_t Length = 0;   ///< its length in bytes
  std::size_t Pending = 0;  ///< its bytes that are still to come
  bool HelpAsked = false;
  std::string AskedFile;
  std::string AskedTopic;
};

}  // namespace quorvel::term
