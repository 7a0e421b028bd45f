// SPDX-License-Identifier: MIT
#include "WindowTape.h"

#include <QTimer>

#include "Utf8.h"

namespace quorvel {
namespace {

// Passes typed keys to Recorder, stores the records it yields and signals the outcome. Saw hands a
// record to Stored, and Report then turns the result into a signal. Config decides whether Stored
// is opened with a path or without one, and it supplies the operator's initials for the identity.
tape::Identity WindowIdentity(const tape::Settings& settings) {
  return {"quorvel", "window", settings.Get(tape::kOperatorSetting).value_or("")};
}

}  // namespace

WindowTape::WindowTape(QObject* parent) : QObject(parent), Config(tape::DefaultSettingsPath()) {
  Open();
}

void WindowTape::Open() {
  // Runs again on each switch and replaces the tape, so a reference from Records() must not be
  // held across SetEnabled.
  Stored = Enabled() ? std::make_unique<tape::Tape>(tape::DefaultTapePath(), WindowIdentity(Config))
                     : std::make_unique<tape::Tape>(WindowIdentity(Config));
  // Said once the window is up, by whoever listens by then.
  QTimer::singleShot(0, this, [this] { Report(false); });
}

void WindowTape::Report(bool written) {
  // A waiting notice goes first, so one call emits WentOff or Changed, never both.
  if (const std::optional<std::string> notice = Stored->TakeNotice()) {
    emit WentOff(Utf8(*notice));
  } else if (written) {
    emit Changed();
  }
}

void WindowTape::Saw(const TCalcDlg& calc, char key, std::optional<FloatFault> fault) {
  // Read before Observe, which may change it; both comparisons below need the earlier value.
  const std::optional<std::int64_t> correcting = Recorder.UnderCorrection();
  if (std::optional<tape::Record> record = Recorder.Observe(calc, key, fault)) {
    const bool corrects = correcting && record->Supersedes == correcting;
    const std::optional<std::int64_t> seq = Stored->Add(std::move(*record));
    if (corrects && seq) Kept = seq;
    Report(seq.has_value());
  }
  // Comes after Kept is set, so a listener calling KeptCorrection() already gets the new seq.
  if (Recorder.UnderCorrection() != correcting) emit CorrectionChanged();
}

void WindowTape::CorrectNext(std::int64_t seq) {
  Recorder.CorrectNext(seq);
  Kept.reset();
  emit CorrectionChanged();
}

void WindowTape::Close() {
  if (std::optional<tape::Record> record = Recorder.Close()) Stored->Add(std::move(*record));
}

bool WindowTape::Enabled() const {
  return Config.Get(tape::kWindowTapeSetting).value_or("on") != "off";
}

void WindowTape::SetEnabled(bool on) {
  if (on == Enabled()) return;
  // Must precede Open, which reads the choice back through Enabled().
  Config.Set(tape::kWindowTapeSetting, on ? "on" : "off");
  Save();
  Open();
  emit Changed();
}

bool WindowTape::InitialsAsked() const {
  return Config.Get(tape::kOperatorSetting).has_value();
}

QString WindowTape::Initials() const {
  return Utf8(Config.Get(tape::kOperatorSetting).value_or(""));
}

void WindowTape::SetInitials(const QString& initials) {
  // Cleaned once, so the settings and the open tape receive the same text.
  const std::string clean = tape::CleanInitials(initials.toStdString());
  Config.Set(tape::kOperatorSetting, clean);
  Save();
  Stored->SetOperator(clean);
}

void WindowTape::Save() {
  std::string why;
  Config.Save(why);  // unsaved, a setting is as it was at the next start
}

bool WindowTape::AddNote(std::int64_t seq, const QString& note) {
  const bool added = Stored->AddNote(seq, note.toStdString());
  Report(added);
  return added;
}

bool WindowTape::Clear() {
  const bool cleared = Stored->Clear();
  Report(cleared);
  return cleared;
}

}  // namespace quorvel
