// SPDX-License-Identifier: MIT
#pragma once
// The window's tape: the calculations recorded as the window's keys are typed, the setting that
// switches it off (kept with the tape's other settings), and the operator's initials.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "Calc.h"
#include "Recorder.h"
#include "Settings.h"
#include "Tape.h"

namespace quorvel {

class WindowTape : public QObject {
  Q_OBJECT

 public:
  /// The tape at its usual place, unless the settings switch it off.
  explicit WindowTape(QObject* parent);

  /// After each key typed into the calculator (0 for an answer handed over).
  void Saw(const TCalcDlg& calc, char key, std::optional<FloatFault> fault);
  /// The window closes: a calculation under way is abandoned.
  void Close();

  [[nodiscard]] tape::Tape& Records() { return *Stored; }

  /// Whether the window records its calculations (the setting; on unless switched off).
  [[nodiscard]] bool Enabled() const;
  /// Switches the recording on or off and keeps the choice in the settings.
  void SetEnabled(bool on);

  /// Whether the operator's initials were asked for before (given or not).
  [[nodiscard]] bool InitialsAsked() const;
  [[nodiscard]] QString Initials() const;
  /// Keeps the initials (cleaned; empty for none) in the settings and on later records.
  void SetInitials(const QString& initials);

  /// Adds a note to the record `seq` (a new record that replaces it).
  bool AddNote(std::int64_t seq, const QString& note);
  /// Deletes every record, leaving the one that says who cleared the tape and when.
  bool Clear();

  /// The next calculation corrects the record `seq`.
  void CorrectNext(std::int64_t seq);
  /// The record being corrected, if one is.
  [[nodiscard]] std::optional<std::int64_t> UnderCorrection() const {
    return Recorder.UnderCorrection();
  }
  /// The newest record kept in place of the record under correction, or of the last one
  /// corrected: an error's record stands even when the calculation is then abandoned.
  [[nodiscard]] std::optional<std::int64_t> KeptCorrection() const { return Kept; }

 signals:
  /// The tape has other records now.
  void Changed();
  /// The tape went off (or was off at start), and why; said once.
  void WentOff(const QString& notice);
  /// A correction began or ended.
  void CorrectionChanged();

 private:
  void Open();
  void Save();
  /// Tells what the last write did: Changed, or WentOff once.
  void Report(bool written);

  tape::Settings Config;
  std::unique_ptr<tape::Tape> Stored;
  tape::Recorder Recorder;
  std::optional<std::int64_t> Kept;  ///< see KeptCorrection
};

}  // namespace quorvel
