// SPDX-License-Identifier: MIT
// quorvel-term --formula-weight: weights for scripts, so that a formula can stand where the
// calculator asks "FORMULA WT ?": quorvel-term V 5G 0.1M $(quorvel-term --formula-weight NaCl).
#include "FormulaWeight.h"

#include <charconv>
#include <initializer_list>

#include "Formula.h"
#include "OutputCheck.h"

namespace quorvel::term {
namespace {

// Turns formulas given as arguments into lines of weights. The arguments are all read before the
// first formula is parsed, so an unknown option ends the run with no weight printed. After that a
// refused formula only sends its message to err, and the loop goes on to the next.
constexpr int kRefused = 2;

// A failed write is not reported here; the stream's error flag keeps it for the check at the end
// of RunFormulaWeight.
void Print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
}

void PrintComposition(std::FILE* out, const formula::FormulaResult& result) {
  for (const formula::Component& component : result.Composition()) {
    char count[24];
    // to_chars writes no closing null, so the length comes from the end pointer.
    const auto end = std::to_chars(count, count + sizeof count, component.Count).ptr;
    Print(out, component.Atom->Symbol);
    Print(out, "\t");
    Print(out, std::string_view(count, static_cast<std::size_t>(end - count)));
    Print(out, "\t");
    Print(out, component.Percent.Text());
    Print(out, "\n");
  }
}

int Refuse(std::FILE* err, std::initializer_list<std::string_view> pieces) {
  Print(err, "quorvel-term: ");
  for (std::string_view piece : pieces) Print(err, piece);
  Print(err, "\n");
  return kRefused;
}

}  // namespace

int RunFormulaWeight(std::span<const std::string_view> formulas, bool composition, std::FILE* out,
                     std::FILE* err) {
  int status = 0;
  for (std::string_view text : formulas) {
    const formula::FormulaResult result = formula::ParseFormula(text);
    if (!result.Ok()) {
      std::fflush(out);  // the lines before it come first
      // An empty formula has nothing to name before its message.
      status = formula::WithoutBlanks(text).empty() ? Refuse(err, {result.Message()})
                                                    : Refuse(err, {text, ": ", result.Message()});
      continue;
    }
    Print(out, result.WeightText());
    Print(out, "\n");
    if (composition) PrintComposition(out, result);
  }
  return CheckedOutput(out, "standard output", status);
}

}  // namespace quorvel::term
