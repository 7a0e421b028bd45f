// SPDX-License-Identifier: MIT
// The tape in the terminal: each record as its one sentence, cut to the screen's width, the
// chosen one in reverse; the whole record in a box on Enter. A copy goes to the terminal's
// clipboard through the OSC 52 sequence, which terminals and tmux take from programs.
#include "TapeView.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Correction.h"
#include "FaceTexts.h"
#include "Formats.h"
#include "KeyInput.h"
#include "LineField.h"
#include "Listing.h"
#include "ScreenText.h"
#include "TypedChars.h"

namespace quorvel::term {
namespace {

// A typed note holds at most this many characters; the limit goes to AskLine with the question.
constexpr std::size_t kMostNoteChars = 500;

// The row is first filled with reversed blanks, since Put draws the text's own cells only and the
// bar has to reach the right edge.
void Bar(int row, std::u32string_view text) {
  attron(A_REVERSE);
  mvhline(row, 0, ' ', COLS);
  Put(row, 0, Head(text, COLS));
  attroff(A_REVERSE);
}

// Each three bytes form a 24-bit group that is read out as four 6-bit digits, the first from the
// top bits. A last group of one or two bytes is filled with zero bits and padded with '='.
std::string Base64(std::string_view bytes) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast through unsigned char keeps a byte of 0x80 or more from being sign-extended into
    // the other bits of the group where char is signed.
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size())
      group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    for (std::size_t k = 0; k < 4; ++k) {
      // n bytes left give n + 1 digits, and the rest is padding. For the single byte "M" (0x4D)
      // the group is 0x4D0000: k = 0 and 1 give digits 19 and 16, "TQ", and k = 2 and 3 give "==".
      out.push_back(i + k <= bytes.size() ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
  }
  return out;
}

// The terminal's clipboard, set by the terminal from the sequence (not every terminal allows it).
void ToClipboard(std::string_view text) {
  // The sequence goes straight to the descriptor, past curses, so what curses still holds is sent
  // first.
  refresh();
  const std::string sequence = "\x1b]52;c;" + Base64(text) + "\a";
  // One write may take only a part of a long sequence; the loop goes on with the rest.
  for (std::string_view rest = sequence; !rest.empty();) {
    const ssize_t written = write(STDOUT_FILENO, rest.data(), rest.size());
    if (written <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

// What the list needs of a record: the sentence is made once, in Load, and Seq finds the whole
// record in the store when a key asks for it.
struct Row {
  std::int64_t Seq;
  std::u32string Sentence;
  std::optional<std::int64_t> CorrectedBy;
};

// Run draws, waits for a key and acts on it, in turn. The key handlers change only Chosen, Said
// or, through Load, the rows; the next Draw shows the result, so a handler need not redraw the
// list when it is done.
class TapeScreen {
 public:
  explicit TapeScreen(tape::Tape& tape) : Records(tape) { Load(); }

  TapeViewEnd Run() {
    for (;;) {
      Draw();
      const KeyEvent event = ReadKey();
      if (event.Action == KeyAction::Quit) return {ModalEnd::Quit, {}};
      // Makes the next refresh repaint the whole screen instead of only the cells curses believes
      // have changed.
      if (event.Action == KeyAction::Redraw) clearok(curscr, TRUE);
      // The cursor keys arrive as Ignore with their curses code; Move leaves any other code
      // without effect.
      if (event.Action == KeyAction::Ignore) Move(event.Code);
      if (event.Action != KeyAction::Type) continue;
      switch (event.Key) {
        case 'q':
        case 'Q':
        case kEscapeKey: return {};
        case '\r':
          if (ShowWhole() == ModalEnd::Quit) return {ModalEnd::Quit, {}};
          break;
        case 'c':
        case 'C': Copy(); break;
        case 'n':
        case 'N':
          if (AddNote() == ModalEnd::Quit) return {ModalEnd::Quit, {}};
          break;
        case 'r':
        case 'R':
          if (std::optional<tape::Record> record = ToCorrect()) {
            return {ModalEnd::Closed, std::move(record)};
          }
          break;
        default: break;
      }
    }
  }

 private:
  // Reads the list afresh, at the start and after a note is added, and chooses the last row, the
  // newest record.
  void Load() {
    Rows.clear();
    const tape::Store* store = Records.Stored();
    if (store == nullptr) {
      Said = TypedChars(Records.OffReason().empty() ? "The tape is off."
                                                    : "The tape is off: " + Records.OffReason());
      return;
    }
    std::string why;
    std::vector<tape::ListRow> listed;
    const bool read = tape::ListTape(*store, listed, why);
    // Rows listed before a failed read are kept and shown together with the message. A record
    // without a sentence still gets its row, so that it can be seen and chosen.
    for (const tape::ListRow& row : listed) {
      Rows.push_back({row.Seq, TypedChars(row.Sentence ? *row.Sentence : Unreadable(row.Seq)),
                      row.CorrectedBy});
    }
    if (!read) Said = TypedChars("The tape cannot be read: " + why);
    Chosen = Rows.empty() ? 0 : Rows.size() - 1;
  }

  // The title, the message line and the key hints take three rows: 24 lines leave 21 for records.
  // The minimum of 1 keeps Draw's clamp bounds in order on a tiny screen.
  [[nodiscard]] int Page() const { return std::max(LINES - 3, 1); }

  void Draw() {
    const int page = Page();
    // Scrolls only as far as needed to keep the chosen row in sight. With 21 rows to a page and
    // row 30 chosen, First must lie in 10 to 30, so a First of 0 becomes 10.
    First = std::clamp(
        First, Chosen >= static_cast<std::size_t>(page) ? static_cast<int>(Chosen) - page + 1 : 0,
        static_cast<int>(Chosen));
    erase();
    Bar(0, TypedChars(" Quorvel tape: " + std::to_string(Rows.size()) +
                      (Rows.size() == 1 ? " record" : " records")));
    if (Rows.empty() && Said.empty()) Put(1, 1, Chars("No records yet."));
    for (int line = 0; line < page; ++line) {
      const auto index = static_cast<std::size_t>(First + line);
      if (index >= Rows.size()) break;
      if (index == Chosen) attron(A_REVERSE);
      mvhline(line + 1, 0, ' ', COLS);
      Put(line + 1, 1, Head(Rows[index].Sentence, COLS - 2));
      if (index == Chosen) attroff(A_REVERSE);
    }
    Put(LINES - 2, 1, Head(Said, COLS - 2));
    Bar(LINES - 1, Chars(Fitting(kTapeKeyHints, COLS)));
    refresh();
  }

  // The target is signed, so a step above the first row goes negative and is clamped to 0 instead
  // of wrapping round. The empty list returns early because its last index, -1, would make the
  // clamp range invalid.
  void Move(int code) {
    if (Rows.empty()) return;
    const auto last = static_cast<long>(Rows.size()) - 1;
    long to = static_cast<long>(Chosen);
    switch (code) {
      case KEY_UP: --to; break;
      case KEY_DOWN: ++to; break;
      case KEY_PPAGE: to -= Page(); break;
      case KEY_NPAGE: to += Page(); break;
      case KEY_HOME: to = 0; break;
      case KEY_END: to = last; break;
      default: return;
    }
    Chosen = static_cast<std::size_t>(std::clamp(to, 0L, last));
  }

  // Looked up in the store at each call; empty when there are no rows, the tape is off or the
  // record is not found.
  [[nodiscard]] std::optional<tape::Record> ChosenRecord() const {
    if (Rows.empty() || Records.Stored() == nullptr) return std::nullopt;
    return Records.Stored()->Find(Rows[Chosen].Seq);
  }

  static std::string Unreadable(std::int64_t seq) {
    return "Record " + std::to_string(seq) + " cannot be read.";
  }

  // The chosen record, when it can be corrected; else why not is said.
  std::optional<tape::Record> ToCorrect() {
    // Checked before the lookup, because an empty result below is taken as an unreadable record
    // and Rows[Chosen] needs a row.
    if (Rows.empty() || Records.Stored() == nullptr) return std::nullopt;
    std::optional<tape::Record> record = ChosenRecord();
    const std::string refusal =
        record ? tape::CorrectionRefusal(*record) : Unreadable(Rows[Chosen].Seq);
    if (refusal.empty()) return record;
    Said = TypedChars(refusal);
    return std::nullopt;
  }

  // CorrectedBy is passed from the row, so the text is the same as the one Enter shows.
  void Copy() {
    const std::optional<tape::Record> record = ChosenRecord();
    if (!record) return;
    ToClipboard(tape::PlainText(*record, Rows[Chosen].CorrectedBy));
    Said =
        TypedChars("Record " + std::to_string(record->Seq) + " sent to the terminal's clipboard.");
  }

  // The whole record in a box over the list, until any key.
  ModalEnd ShowWhole() {
    const std::optional<tape::Record> record = ChosenRecord();
    if (!record) return ModalEnd::Closed;
    std::vector<std::u32string> lines;
    // The box starts at column 1 and is COLS - 2 wide, with text from column 3: at 80 columns the
    // text has 74, which leaves a border and a blank on each side.
    const int inner = std::max(COLS - 6, 1);
    const std::string text = tape::PlainText(*record, Rows[Chosen].CorrectedBy);
    // Each line is wrapped on its own, which keeps the text's line breaks. The last one may lack a
    // newline: find then gives npos, which is cut to the text's size.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      for (std::u32string& piece : Wrap(TypedChars(text.substr(at, end - at)), inner)) {
        lines.push_back(std::move(piece));
      }
      at = end + 1;
    }
    // Four rows are kept free: the title, the key hints and the box's two borders.
    Shorten(lines, static_cast<std::size_t>(std::max(LINES - 4, 1)), inner);
    // The list is drawn first, as the box goes over it.
    Draw();
    DrawBox({1, 1, COLS - 2, static_cast<int>(lines.size()) + 2});
    for (std::size_t i = 0; i < lines.size(); ++i) Put(2 + static_cast<int>(i), 3, lines[i]);
    refresh();
    // The key that closes the box is used up here and does not act on the list, except that Quit
    // is passed on.
    return ReadKey().Action == KeyAction::Quit ? ModalEnd::Quit : ModalEnd::Closed;
  }

  ModalEnd AddNote() {
    if (Rows.empty() || Records.Stored() == nullptr) return ModalEnd::Closed;
    // Copied before Load replaces the rows, as the message names the old record as well as the new
    // one.
    const std::int64_t seq = Rows[Chosen].Seq;
    const LineQuestion question{
        " Note ",
        "A note for record " + std::to_string(seq) + " (reagent, lot): a new record replaces it.",
        "Note: ", kNoteKeyHint, kMostNoteChars};
    const int height = std::min(5, LINES);
    const LineAnswer answer =
        AskLine(question, {LINES - height, 0, COLS, height}, [this] { Draw(); });
    if (answer.End == ModalEnd::Quit) return ModalEnd::Quit;
    // A question left without an answer, or answered with nothing, writes no record.
    if (!answer.Text || answer.Text->empty()) return ModalEnd::Closed;
    if (Records.AddNote(seq, *answer.Text)) {
      Load();
      // Load has just chosen the newest row, which is the record that holds the note.
      Said = TypedChars("Note added: record " + std::to_string(Rows[Chosen].Seq) +
                        " replaces record " + std::to_string(seq) + ".");
    } else {
      Said = TypedChars(Records.TakeNotice().value_or("The note could not be added."));
    }
    return ModalEnd::Closed;
  }

  tape::Tape& Records;
  std::vector<Row> Rows;
  std::size_t Chosen = 0;
  // The row at the top of the page; only Draw changes it, to follow Chosen.
  int First = 0;
  // The message line, which stays until another message replaces it.
  std::u32string Said;
};

}  // namespace

std::string_view TapeFooter(int width) {
  return Fitting(kTapeKeyHints, width);
}

// The screen lives for this one call, so each showing reads the tape anew and opens at the newest
// record.
TapeViewEnd ShowTape(tape::Tape& tape) {
  return TapeScreen(tape).Run();
}

}  // namespace quorvel::term
