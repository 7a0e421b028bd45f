// SPDX-License-Identifier: MIT
#include "TapeWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>
#include <array>
#include <utility>
#include <vector>

#include "BesideOwner.h"
#include "Correction.h"
#include "Export.h"
#include "InitialsDialog.h"
#include "Listing.h"
#include "Utf8.h"
#include "WindowTape.h"

namespace quorvel {
namespace {

// Lists the tape's records, one row each, and runs the commands on the chosen one. Reload builds
// the rows whenever the tape reports a change, and each row carries its record's seq; commands get
// the seq from ChosenSeq and work on the tape with it, not on the row's text. The tape holds the
// records and the state of a correction, while this window remembers only the correction it last
// reported. Results go to one label through Say, where a Reload replaces them, so a command must
// speak after the change it reports.
constexpr QSize kPreferredSize(380, 280);
constexpr QSize kSmallestSize(320, 200);
// Left of the calculator first: the help opens to its right and the formula dialog below it.
constexpr std::array<Side, 4> kTapeSides = {Side::Left, Side::Right, Side::Above, Side::Below};

struct ExportFormat {
  tape::Format Kind;
  const char* Filter;
};
// The export dialog starts on the first entry, and its suggested name "tape.csv" goes with that
// one; a new order has to change both.
constexpr std::array<ExportFormat, 3> kExportFormats = {{
    {tape::Format::Csv, QT_TRANSLATE_NOOP("TapeWindow", "CSV (*.csv)")},
    {tape::Format::JsonLines, QT_TRANSLATE_NOOP("TapeWindow", "JSON Lines (*.jsonl)")},
    {tape::Format::Markdown, QT_TRANSLATE_NOOP("TapeWindow", "Markdown (*.md)")},
}};

// A row's data: its seq (Qt::UserRole), and the record that corrects it.
constexpr int kCorrectedByRole = Qt::UserRole + 1;

// The window's buttons in rows of three, so that it stays narrow enough to stand beside the
// calculator and its other windows.
constexpr int kButtonsPerRow = 3;

// Fills the grid row by row from the number of items already in it: the fifth button has index 4
// and lands in row 1, column 1. The count must be taken before the button is added.
QPushButton* Button(QGridLayout* grid, const QString& text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  // QDialog lets Enter press an auto-default button; without this, Enter in the note line could
  // set off one of these commands.
  button->setAutoDefault(false);
  const int index = grid->count();
  grid->addWidget(button, index / kButtonsPerRow, index % kButtonsPerRow);
  return button;
}

}  // namespace

TapeWindow::TapeWindow(QWidget* owner, WindowTape& tape)
    : QDialog(owner),
      Tape(tape),
      Rows(new QListWidget(this)),
      Note(new QLineEdit(this)),
      Recording(new QCheckBox(tr("&Record the calculations"), this)),
      Said(new QLabel(this)) {
  setObjectName(QStringLiteral("TapeWindow"));
  setWindowTitle(tr("Quorvel Tape"));
  setWindowModality(Qt::NonModal);
  Rows->setObjectName(QStringLiteral("TapeRecords"));
  Rows->setAccessibleName(tr("Records"));
  // Each row whole, on as many lines as its sentence takes: the result ends it, and a row cut
  // to one line (or to the width of the first, all rows being given one size) would hide it.
  Rows->setWordWrap(true);
  Note->setObjectName(QStringLiteral("TapeNote"));
  Note->setAccessibleName(tr("Note for the chosen record"));
  Note->setPlaceholderText(tr("reagent, lot"));
  Recording->setObjectName(QStringLiteral("TapeRecording"));
  Recording->setChecked(Tape.Enabled());
  Said->setObjectName(QStringLiteral("TapeSaid"));
  Said->setWordWrap(true);
  Said->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* noteLabel = new QLabel(tr("&Note:"), this);
  noteLabel->setBuddy(Note);
  auto* addNote = new QPushButton(tr("&Add note"), this);
  addNote->setObjectName(QStringLiteral("TapeAddNote"));
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(noteLabel);
  noteRow->addWidget(Note, 1);
  noteRow->addWidget(addNote);

  struct Command {
    const char* Text;
    const char* Name;
    // A pointer to a base class member converts to this type, which is how Close can name
    // QDialog::reject.
    void (TapeWindow::*Run)();
  };
  // clang-format off
  static constexpr std::array<Command, 7> kButtons = {{
      {QT_TR_NOOP("&Copy"),           "TapeCopy",     &TapeWindow::CopyRecord},
      {QT_TR_NOOP("Correc&t\u2026"),  "TapeCorrect",  &TapeWindow::CorrectRecord},
      {QT_TR_NOOP("&Export\u2026"),   "TapeExport",   &TapeWindow::AskExport},
      {QT_TR_NOOP("&Print\u2026"),    "TapePrint",    &TapeWindow::AskPrint},
      {QT_TR_NOOP("C&lear\u2026"),    "TapeClear",    &TapeWindow::AskClear},
      {QT_TR_NOOP("&Initials\u2026"), "TapeInitials", &TapeWindow::AskInitials},
      {QT_TR_NOOP("Cl&ose"),          "TapeClose",    &QDialog::reject},
  }};
  // clang-format on
  auto* buttons = new QGridLayout;
  for (const Command& command : kButtons) {
    connect(Button(buttons, tr(command.Text), command.Name), &QPushButton::clicked, this,
            command.Run);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Rows, 1);
  layout->addLayout(noteRow);
  layout->addWidget(Recording);
  layout->addWidget(Said);
  layout->addLayout(buttons);
  setFocusProxy(Rows);
  // Never placed at less than its controls need, which the window would grow to over another.
  const QSize least = layout->minimumSize();
  // Made only now because the minimum size is known once the layout is filled. If that is 400 x
  // 250, the preferred size becomes 400 x 280 and the smallest 400 x 250.
  Placer = new BesideOwner(*this, owner, kTapeSides,
                           {kPreferredSize.expandedTo(least), kSmallestSize.expandedTo(least)});

  connect(addNote, &QPushButton::clicked, this, &TapeWindow::AddNote);
  connect(Note, &QLineEdit::returnPressed, this, &TapeWindow::AddNote);
  // Connected after setChecked above, so that showing the current state does not write it back to
  // the tape.
  connect(Recording, &QCheckBox::toggled, &Tape, &WindowTape::SetEnabled);
  connect(&Tape, &WindowTape::Changed, this, &TapeWindow::Reload);
  connect(&Tape, &WindowTape::CorrectionChanged, this, &TapeWindow::SayCorrection);
  auto* copy = new QShortcut(QKeySequence::Copy, Rows);
  // Limited to the list itself, so that the copy keys in the note line still copy the text
  // selected there.
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &TapeWindow::CopyRecord);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &TapeWindow::HelpWanted);
  Reload();
}

void TapeWindow::Ask() {
  // Reopening reads the tape afresh and drops a message left from the last visit. A window already
  // in view is not reloaded, which would move the choice to the last row.
  if (!isVisible()) Reload();
  show();
  raise();
  activateWindow();
  Rows->setFocus();
}

void TapeWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Placer->Place();
}

void TapeWindow::Reload() {
  Rows->clear();
  const tape::Tape& records = Tape.Records();
  // No store means that the tape is off. The list was emptied before, so no stale row is left to
  // run a command on.
  if (records.Stored() == nullptr) {
    Say(records.OffReason().empty() ? tr("The tape is off: the window records no calculations.")
                                    : tr("The tape is off: %1.").arg(Utf8(records.OffReason())));
    return;
  }
  std::string why;
  std::vector<tape::ListRow> listed;
  // The result is looked at only after the loop, so that rows listed before a failure are still
  // shown, with the reason below them.
  const bool read = tape::ListTape(*records.Stored(), listed, why);
  for (const tape::ListRow& row : listed) {
    // Given the list as its parent, the item is appended to it and owned by it. A record that
    // cannot be read gets a row and a seq too, so it can still be chosen.
    auto* item = new QListWidgetItem(
        row.Sentence ? Utf8(*row.Sentence) : tr("Record %1 cannot be read.").arg(row.Seq), Rows);
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(row.Seq));
    // Left unset for a record without a correction; CopyRecord reads the missing value as "not
    // corrected".
    if (row.CorrectedBy)
      item->setData(kCorrectedByRole, QVariant::fromValue<qlonglong>(*row.CorrectedBy));
  }
  // A message that the tape was off or unreadable holds no more once it has been read; one of a
  // correction under way does.
  const std::optional<std::int64_t> correcting = Tape.UnderCorrection();
  // A read failure takes precedence over a correction under way; with neither, the empty text
  // clears the label.
  Say(!read        ? tr("The tape cannot be read: %1").arg(Utf8(why))
      : correcting ? Utf8(tape::CorrectingText(*correcting))
                   : QString());
  // The last row becomes the chosen one, which AddNote relies on to find the record it has just
  // added. An empty list gives -1, which chooses none.
  Rows->setCurrentRow(Rows->count() - 1);
  Rows->scrollToBottom();
}

// Gives nothing when no row is current, as in an empty list, so callers have to check before they
// use the seq.
std::optional<std::int64_t> TapeWindow::ChosenSeq() const {
  const QListWidgetItem* item = Rows->currentItem();
  if (item == nullptr) return std::nullopt;
  return item->data(Qt::UserRole).toLongLong();
}

void TapeWindow::Say(const QString& text) {
  Said->setText(text);
  // Once set, the accessible name is read in place of the label's text, so the two must change
  // together, also when the text is emptied.
  Said->setAccessibleName(text);
}

void TapeWindow::CopyRecord() {
  const std::optional<std::int64_t> seq = ChosenSeq();
  const tape::Store* store = Tape.Records().Stored();
  if (!seq || store == nullptr) return;
  // Looked up again by its seq; if the store does not return it, the clipboard stays as it was.
  if (const std::optional<tape::Record> record = store->Find(*seq)) {
    const QVariant by = Rows->currentItem()->data(kCorrectedByRole);
    const std::optional<std::int64_t> correctedBy =
        by.isValid() ? std::optional<std::int64_t>(by.toLongLong()) : std::nullopt;
    QGuiApplication::clipboard()->setText(Utf8(tape::PlainText(*record, correctedBy)));
    Say(tr("Record %1 copied.").arg(*seq));
  }
}

void TapeWindow::CorrectRecord() {
  const std::optional<std::int64_t> seq = ChosenSeq();
  const tape::Store* store = Tape.Records().Stored();
  if (!seq || store == nullptr) return;
  const std::optional<tape::Record> record = store->Find(*seq);
  if (!record) {
    Say(tr("Record %1 cannot be read.").arg(*seq));
    return;
  }
  // An empty refusal means that the record may be corrected; any other text is the reason to show.
  if (const std::string refusal = tape::CorrectionRefusal(*record); !refusal.empty()) {
    Say(Utf8(refusal));
    return;
  }
  // The window only asks for the correction. How it goes on comes back through the tape's
  // CorrectionChanged signal, which SayCorrection answers.
  emit CorrectWanted(*seq, record->Command.front());
}

void TapeWindow::SayCorrection() {
  // Keeps the old state while taking over the new one, since the message at the end needs both. If
  // record 7 was being corrected and none is now, a kept record 9 gives "Record 9 corrects record
  // 7", and no kept record means cancelled.
  const std::optional<std::int64_t> before = std::exchange(Correcting, Tape.UnderCorrection());
  if (Correcting) {
    Say(Utf8(tape::CorrectingText(*Correcting)));
    return;
  }
  // No correction before or now: the label keeps what it says.
  if (!before) return;
  // Ended: by a record kept in its place, or cancelled, nothing kept.
  if (const std::optional<std::int64_t> by = Tape.KeptCorrection()) {
    Say(tr("Record %1 corrects record %2.").arg(*by).arg(*before));
  } else {
    Say(tr("The correction of record %1 was cancelled.").arg(*before));
  }
}

void TapeWindow::AddNote() {
  const std::optional<std::int64_t> seq = ChosenSeq();
  const QString note = Note->text().trimmed();
  if (!seq || note.isEmpty()) return;
  // The typed note is cleared only on success, so that after a failure it is still there for
  // another try.
  if (Tape.AddNote(*seq, note)) {
    Note->clear();
    // ChosenSeq is asked anew because the reload has moved the choice to the last row: `seq` is
    // still the old record, the chosen one its replacement. Said any earlier, the message would be
    // wiped by that reload.
    Say(tr("Note added: record %1 replaces record %2.").arg(*ChosenSeq()).arg(*seq));
  }
}

bool TapeWindow::ExportTo(const QString& path, tape::Format format) {
  const tape::Store* store = Tape.Records().Stored();
  if (store == nullptr) return false;
  QSaveFile file(path);
  std::string why;
  // The order matters: QSaveFile puts the new file in place only at commit(), so a failure to
  // open, export or write leaves a file already at `path` as it was.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       tape::Export(
                           *store, format, "",
                           [&file](std::string_view text) {
                             // A short write counts as a failure: 60 bytes taken out of 100
                             // returns false to Export.
                             return file.write(text.data(), static_cast<qint64>(text.size())) ==
                                    static_cast<qint64>(text.size());
                           },
                           why) &&
                       file.commit();
  // An empty `why` means that Export gave no reason, as when the file did not open, so the file's
  // own error is shown.
  Say(written ? tr("The tape was written to %1.").arg(path)
              : tr("The tape could not be written to %1: %2")
                    .arg(path, why.empty() ? file.errorString() : Utf8(why)));
  return written;
}

void TapeWindow::AskExport() {
  QStringList filters;
  for (const ExportFormat& format : kExportFormats) filters << tr(format.Filter);
  // Works both ways: the filter the dialog starts on, and afterwards the one the user left it on.
  QString chosen = filters.front();
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Export the tape"), QStringLiteral("tape.csv"),
                                   filters.join(QStringLiteral(";;")), &chosen);
  if (path.isEmpty()) return;
  for (const ExportFormat& format : kExportFormats) {
    // The dialog returns the translated filter, so it is compared with the same translation. The
    // filter decides the format, not the ending of the name.
    if (chosen == tr(format.Filter)) ExportTo(path, format.Kind);
  }
}

// Goes through the Markdown export and lets QTextDocument lay the result out on the printer's
// pages, so a change to that export changes the print as well. With the tape off, only the heading
// is printed.
void TapeWindow::PrintTo(QPrinter& printer) {
  const tape::Store* store = Tape.Records().Stored();
  std::string markdown = "# Quorvel tape\n\n";
  std::string why;
  if (store != nullptr) {
    tape::Export(
        *store, tape::Format::Markdown, "",
        [&markdown](std::string_view text) {
          markdown.append(text);
          return true;
        },
        why);
  }
  QTextDocument document;
  document.setMarkdown(Utf8(markdown));
  document.print(&printer);
}

void TapeWindow::AskPrint() {
  // Declared before the dialog, which writes the user's choices into it and must not outlive it.
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print the tape"));
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void TapeWindow::AskClear() {
  // One question at a time: another press while the box is open does nothing.
  if (Clearing != nullptr) return;
  Clearing = new QMessageBox(
      QMessageBox::Warning, windowTitle(),
      tr("Delete every record of the tape for good? One record stays, saying that the tape was "
         "cleared, by whom and when."),
      QMessageBox::Yes | QMessageBox::No, this);
  Clearing->setObjectName(QStringLiteral("TapeClearQuestion"));
  // Enter pressed without reading must not delete the tape.
  Clearing->setDefaultButton(QMessageBox::No);
  // The box deletes itself once closed; the check at the top relies on Clearing being null again
  // after that.
  Clearing->setAttribute(Qt::WA_DeleteOnClose);
  connect(Clearing, &QMessageBox::finished, this, [this](int answer) {
    // Clear runs only after a Yes, and the message follows it, so that a reload caused by clearing
    // cannot overwrite it.
    if (answer == QMessageBox::Yes && Tape.Clear()) Say(tr("The tape was cleared."));
  });
  // Returns at once, without waiting for the answer, which arrives in the handler above.
  Clearing->open();
}

void TapeWindow::AskInitials() {
  // Made at the first use and then kept; as a child of this window it is deleted with it.
  if (Initials == nullptr) Initials = new InitialsDialog(this, Tape);
  Initials->Ask();
}

}  // namespace quorvel
