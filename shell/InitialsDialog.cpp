// SPDX-License-Identifier: MIT
#include "InitialsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BesideOwner.h"
#include "WindowTape.h"

namespace quorvel {
namespace {

// Edits the tape's initials in a single line that Ask refills from the tape before each show. OK
// stores whatever the line holds, an empty text included. Leaving the dialog in another way ends
// in the rejected signal, which writes to the tape only as long as the question counts as
// unanswered.
constexpr int kMostInitials = 16;

}  // namespace

InitialsDialog::InitialsDialog(QWidget* owner, WindowTape& tape)
    : QDialog(owner),
      Tape(tape),
      Placer(new BesideOwner(*this, owner, kBelowFirst)),
      Line(new QLineEdit(this)) {
  setObjectName(QStringLiteral("InitialsDialog"));
  setWindowTitle(tr("Initials for the tape"));
  setWindowModality(Qt::NonModal);
  Line->setObjectName(QStringLiteral("InitialsText"));
  Line->setMaxLength(kMostInitials);
  Line->setAccessibleName(tr("Initials"));
  auto* about = new QLabel(
      tr("Your initials go into every record of the tape. They are optional, and kept for the "
         "next start."),
      this);
  about->setWordWrap(true);
  auto* label = new QLabel(tr("&Initials:"), this);
  label->setBuddy(Line);
  auto* form = new QFormLayout;
  form->addRow(label, Line);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // RejectRole makes a click on this button arrive as the box's rejected signal, and so through
  // reject() at the handler for skipping.
  auto* skip = buttons->addButton(tr("&Skip"), QDialogButtonBox::RejectRole);
  skip->setObjectName(QStringLiteral("InitialsSkip"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setFocusProxy(Line);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Tape.SetInitials(Line->text());
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Skipping is an answer too, by the button, Esc or the window's close button alike: the
  // initials are not asked for again.
  connect(this, &QDialog::rejected, this, [this] {
    // With "AB" kept from an earlier answer, skipping now must leave "AB" in place, hence the
    // check before empty initials are stored.
    if (!Tape.InitialsAsked()) Tape.SetInitials({});
  });
}

void InitialsDialog::Ask() {
  // Text typed and then skipped last time is dropped here; the selection below lets typing replace
  // the initials at once.
  Line->setText(Tape.Initials());
  Line->selectAll();
  show();
  raise();
  activateWindow();
}

void InitialsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // settles the dialog's size
  Placer->Place();
}

}  // namespace quorvel
