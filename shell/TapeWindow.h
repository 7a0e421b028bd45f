// SPDX-License-Identifier: MIT
#pragma once
// The tape window (Ctrl+H, "Tape..."): a row per record, the newest last, each row one sentence
// as a screen reader reads it; Ctrl+C copies the chosen record as text; a note for it; export to
// CSV, JSON Lines or Markdown; print or write a PDF; clearing, which asks first; whether the
// window records at all; the operator's initials. It stands next to the calculator, never over
// it, and is no modal box. F1 asks for the help on the tape. "Correct..." has the calculator
// ask the chosen record's questions again; its next calculation corrects that record.

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Formats.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QPrinter;

namespace quorvel {

class BesideOwner;
class InitialsDialog;
class WindowTape;

/// The help's section on the tape, which F1 in the tape window shows.
inline constexpr std::string_view kHelpTape = "The tape";

class TapeWindow : public QDialog {
  Q_OBJECT

 public:
  TapeWindow(QWidget* owner, WindowTape& tape);

  /// Shows the window with the newest record chosen; an open window just comes to the front.
  void Ask();
  /// Reads the records again (another face may have written some).
  void Reload();

  /// Copies the chosen record to the clipboard as text.
  void CopyRecord();
  /// Writes the whole tape in `format` to the file `path`. False, with the reason shown.
  bool ExportTo(const QString& path, tape::Format format);
  /// Prints the whole tape (the Markdown bench record) on `printer`, a PDF file too.
  void PrintTo(QPrinter& printer);
  /// The seq of the chosen record, if one is chosen.
  [[nodiscard]] std::optional<std::int64_t> ChosenSeq() const;
  /// Asks for the chosen record to be corrected, or says why it cannot be.
  void CorrectRecord();

 signals:
  /// F1: the help on the tape is asked for.
  void HelpWanted();
  /// The record `seq` is to be calculated again with the command `command`.
  void CorrectWanted(std::int64_t seq, char command);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AddNote();
  void AskExport();
  void AskPrint();
  void AskClear();
  void AskInitials();
  void Say(const QString& text);
  /// Says that a correction is under way, or how the last one ended.
  void SayCorrection();

  WindowTape& Tape;
  BesideOwner* Placer = nullptr;
  QListWidget* Rows;
  QLineEdit* Note;
  QCheckBox* Recording;
  QLabel* Said;
  QPointer<QMessageBox> Clearing;
  InitialsDialog* Initials = nullptr;
  std::optional<std::int64_t> Correcting;  ///< the record being corrected, as last said
};

}  // namespace quorvel
