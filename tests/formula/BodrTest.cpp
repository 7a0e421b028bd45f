// SPDX-License-Identifier: MIT
// Our atomic weights beside the Blue Obelisk Data Repository (Debian's bodr), the data set the
// field shares. Every element must be in both, and every difference must be a revision made
// after bodr's data, listed here with its reason, or one of bodr's known label errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "Elements.h"

namespace quorvel::formula {
namespace {

// Searches bodr's XML as plain text and compares it with our element table in whole weight units.
// Blocks cuts a file into elements, Field and Attribute pull values out of each, and Units turns a
// decimal into the kind of integer that Element::Weight holds. A mismatch has to be found in
// kRevisions or kLabelErrors, and a row of those tables that no mismatch meets fails too.
// Hydrogen's isotopes come from a second file and are checked through kIsotopes. The directory is
// a macro that the build must define as a string literal.
constexpr std::string_view kBodrDir = QUORVEL_BODR_DIR;

// Why a weight here differs from bodr's.
constexpr std::string_view kMononuclidic = "the mass of the single stable isotope, re-evaluated";
constexpr std::string_view kAbundances = "isotopic abundances remeasured";
constexpr std::string_view kRevision2024 = "CIAAW 2024 revision";
constexpr std::string_view kInterval = "now an interval; its conventional value";
constexpr std::string_view kLongestLived = "mass number of the isotope now known as longest-lived";
// Shown with tritium's mass below; kRevisions does not use it, as it lists elements by atomic
// number.
constexpr std::string_view kMassEvaluation = "AME2020 atomic mass";

struct Revision {
  int Number;
  std::string_view Bodr;  // bodr's value, exactly as it writes it
  // Only printed when the row turns out stale; the test does not check the reason itself.
  std::string_view Why;
};

// Rows are matched on number and text together, so a value keeps bodr's trailing zeros: "74.92160"
// would not be found as "74.9216". Keep one row per number, because used rows are recorded by
// number alone and a second row would count as used along with the first.
constexpr Revision kRevisions[] = {
    {4, "9.012182", kMononuclidic},    {9, "18.9984032", kMononuclidic},
    {13, "26.9815386", kMononuclidic}, {15, "30.973762", kMononuclidic},
    {18, "39.948", kInterval},         {21, "44.955912", kMononuclidic},
    {25, "54.938045", kMononuclidic},  {27, "58.933195", kMononuclidic},
    {33, "74.92160", kMononuclidic},   {34, "78.96", kAbundances},
    {39, "88.90585", kMononuclidic},   {40, "91.224", kRevision2024},
    {41, "92.90638", kMononuclidic},   {42, "95.96", kAbundances},
    {43, "97", kLongestLived},         {45, "102.90550", kMononuclidic},
    {48, "112.411", kAbundances},      {55, "132.9054519", kMononuclidic},
    {59, "140.90765", kMononuclidic},  {64, "157.25", kRevision2024},
    {65, "158.92535", kMononuclidic},  {67, "164.93032", kMononuclidic},
    {69, "168.93421", kMononuclidic},  {70, "173.054", kAbundances},
    {71, "174.9668", kRevision2024},   {72, "178.49", kAbundances},
    {79, "196.966569", kMononuclidic}, {90, "232.03806", kAbundances},
    {103, "262", kLongestLived},       {105, "270", kLongestLived},
    {106, "271", kLongestLived},       {108, "277", kLongestLived},
    {109, "276", kLongestLived},       {113, "285", kLongestLived},
    {115, "289", kLongestLived},
};

// bodr's labels that are wrong: the atom's id or its symbol.
struct LabelError {
  int Number;
  std::string_view Field;  // "id" or "symbol"
  std::string_view Bodr;
};

// One row per wrong field, since id and symbol are compared separately: element 116 has only its
// id listed, so its symbol must match ours.
constexpr LabelError kLabelErrors[] = {
    {113, "id", "Uut"}, {113, "symbol", "Uut"},  // old placeholder symbols
    {115, "id", "Uup"}, {115, "symbol", "Uup"},  //
    {116, "id", "Fl"},                           // livermorium's entry carries flerovium's id
    {117, "id", "Uus"}, {117, "symbol", "Uus"},  //
    {118, "id", "Uuo"}, {118, "symbol", "Uuo"},
};

// D and T beside bodr's isotopes of hydrogen.
struct Isotope {
  std::string_view Symbol;
  std::string_view BodrId;
  std::string_view BodrDiffers;  // bodr's mass where it is older, else empty
};

// D must equal bodr's mass. T must differ from it, and bodr must still write exactly 3.016049278.
constexpr Isotope kIsotopes[] = {{"D", "H2", ""}, {"T", "H3", "3.016049278"}};

// Pieces joined by appending (GCC 12 warns wrongly about a literal plus a string).
std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

// A file that does not open leaves the stream failed and an empty one yields no text, so both come
// back as an empty string, which Read reports.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// The text of `<... dictRef="KEY" ...>TEXT<` or of `dictRef="KEY" value="TEXT"` in `block`.
std::string Field(std::string_view block, std::string_view key) {
  // The closing quote is part of the search, so a key does not match a longer one that begins with
  // it.
  const std::string ref = Concat({"dictRef=\"", key, "\""});
  const auto at = block.find(ref);
  if (at == std::string_view::npos) return {};
  const auto tagEnd = block.find('>', at);
  // The tag is cut from dictRef onwards, so a value attribute is seen only when it follows
  // dictRef. Without one, the text up to the next '<' is taken.
  const std::string_view tag = block.substr(at, tagEnd - at);
  if (const auto value = tag.find("value=\""); value != std::string_view::npos) {
    const auto start = value + 7;
    return std::string(tag.substr(start, tag.find('"', start) - start));
  }
  return std::string(block.substr(tagEnd + 1, block.find('<', tagEnd) - tagEnd - 1));
}

// Expects the opening tag alone, as Blocks returns it. A missing attribute gives an empty string,
// which then fails the label comparison.
std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string key = Concat({name, "=\""});
  const auto at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const auto start = at + key.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

// Each element (tag `element`) of bodr's file: its opening tag and body.
std::vector<std::pair<std::string_view, std::string_view>> Blocks(std::string_view text,
                                                                  std::string_view element) {
  std::vector<std::pair<std::string_view, std::string_view>> blocks;
  // The trailing space keeps "<atom " from matching a longer tag name such as "<atomArray".
  const std::string open = Concat({"<", element, " "});
  const std::string close = Concat({"</", element, ">"});
  for (auto at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
    const auto tagEnd = text.find('>', at);
    const auto end = text.find(close, tagEnd);
    // Both halves are views into the text, so the caller's string must outlive them. The tag lacks
    // its '>' and the body starts with it.
    blocks.emplace_back(text.substr(at, tagEnd - at), text.substr(tagEnd, end - tagEnd));
  }
  return blocks;
}

// A decimal as weight units; -1 when it is not a plain decimal that the units hold exactly.
std::int64_t Units(std::string_view text) {
  // Digits are scaled as they come: 9.012182 gives 9'000'000'000 for the whole part, then
  // 10'000'000, 2'000'000 and so on, ending at 9'012'182'000. Integers keep the comparison with
  // the table exact.
  std::int64_t units = 0;
  std::int64_t scale = kWeightScale;
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9' || (point && scale == 1)) {
      // A second point ends here too, as '.' sorts below '0'. Scale 1 means the decimals are used
      // up, so a further digit, even a zero, is refused rather than dropped.
      return -1;
    } else if (point) {
      scale /= 10;
      units += (c - '0') * scale;
    } else {
      units = units * 10 + (c - '0') * kWeightScale;
    }
  }
  // Without this check an empty text would give 0 and pass for a weight.
  return text.empty() ? -1 : units;
}

// Skips D and T, which share atomic number 1 with hydrogen, so that 1 finds H. The result is null
// when the table lacks the number, and the caller checks before using it.
const Element* ByNumber(int number) {
  const auto elements = Elements();
  const auto it = std::find_if(elements.begin(), elements.end(), [&](const Element& e) {
    return e.Number == number && e.Symbol != "D" && e.Symbol != "T";
  });
  return it == elements.end() ? nullptr : &*it;
}

class Bodr : public ::testing::Test {
 protected:
  // Uses ADD_FAILURE because the ASSERT macros return without a value, which a function returning
  // a string cannot do. The caller has to stop on an empty result.
  std::string Read(std::string_view file) {
    const std::string path = Concat({kBodrDir, "/", file});
    std::string text = ReadFile(path);
    if (text.empty()) {
      ADD_FAILURE() << "cannot read " << path << "; Debian's bodr package provides it "
                    << "(scripts/install-deps installs it)";
    }
    return text;
  }
};

TEST_F(Bodr, EveryElementInBothAndEveryDifferenceKnown) {
  const std::string text = Read("elements.xml");
  ASSERT_FALSE(text.empty());
  // In these three maps operator[] creates a missing key as false, so the sweeps after the loop
  // read whatever was not met as a failure.
  std::map<int, bool> seen;
  std::map<int, bool> revisionUsed;
  std::map<std::pair<int, std::string_view>, bool> labelErrorUsed;
  for (const auto& [tag, body] : Blocks(text, "atom")) {
    // std::stoi throws on an empty string, so an atom without a number fails the test here.
    const int number = std::stoi(Field(body, "bo:atomicNumber"));
    if (number == 0) continue;  // bodr's dummy atom, Xx
    const Element* ours = ByNumber(number);
    ASSERT_NE(ours, nullptr) << "element " << number << " is in bodr, not in our table";
    seen[number] = true;

    const std::pair<std::string_view, std::string> labels[] = {
        {"id", Attribute(tag, "id")}, {"symbol", Field(body, "bo:symbol")}};
    for (const auto& entry : labels) {
      const std::string_view field = entry.first;
      const std::string& label = entry.second;
      if (label == ours->Symbol) continue;
      const auto known =
          std::find_if(std::begin(kLabelErrors), std::end(kLabelErrors), [&](const LabelError& e) {
            return e.Number == number && e.Field == field && e.Bodr == label;
          });
      // EXPECT lets the loop go on, so one run can report several unknown differences.
      EXPECT_NE(known, std::end(kLabelErrors))
          << "element " << number << ": bodr's " << field << " '" << label << "', ours '"
          << ours->Symbol << "'";
      if (known != std::end(kLabelErrors)) labelErrorUsed[{number, known->Field}] = true;
    }

    const std::string mass = Field(body, "bo:mass");
    const std::int64_t bodrUnits = Units(mass);
    ASSERT_GE(bodrUnits, 0) << "element " << number << ": bodr's mass '" << mass << "'";
    // Compared as units, so two spellings of one value agree, such as 1.5 and 1.50. The text
    // matters only for finding a row in kRevisions.
    if (bodrUnits == ours->Weight) continue;
    const auto known =
        std::find_if(std::begin(kRevisions), std::end(kRevisions),
                     [&](const Revision& r) { return r.Number == number && r.Bodr == mass; });
    EXPECT_NE(known, std::end(kRevisions))
        << ours->Symbol << ": bodr " << mass << ", ours " << ours->Weight << " units, unexplained";
    if (known != std::end(kRevisions)) revisionUsed[number] = true;
  }

  // The opposite direction: the loop above finds what our table lacks, this one what bodr lacks. D
  // and T are left to the isotope test.
  for (const Element& element : Elements()) {
    if (element.Symbol != "D" && element.Symbol != "T") {
      EXPECT_TRUE(seen[element.Number]) << element.Symbol << " is not in bodr";
    }
  }
  // A listed difference that no longer is one means the list or the table went stale.
  for (const Revision& revision : kRevisions) {
    // If bodr took over our argon weight, the loop would leave at the equality check,
    // revisionUsed[18] would stay false and this would fail until the row is removed.
    EXPECT_TRUE(revisionUsed[revision.Number])
        << "element " << revision.Number << ": listed as " << revision.Why << ", no difference";
  }
  for (const LabelError& error : kLabelErrors) {
    // The extra parentheses keep the preprocessor from splitting the braced key at its comma into
    // two macro arguments.
    EXPECT_TRUE((labelErrorUsed[{error.Number, error.Field}]))
        << "element " << error.Number << ": bodr's " << error.Field << " listed as wrong";
  }
}

TEST_F(Bodr, DeuteriumAndTritiumMatchItsIsotopes) {
  const std::string text = Read("isotopes.xml");
  ASSERT_FALSE(text.empty());
  for (const Isotope& isotope : kIsotopes) {
    const Element* ours = FindElement(isotope.Symbol);
    ASSERT_NE(ours, nullptr);
    std::string mass;
    for (const auto& [tag, body] : Blocks(text, "isotope")) {
      // The mass stays empty when no id matches, which the assertion after the loop catches.
      if (Attribute(tag, "id") == isotope.BodrId) mass = Field(body, "bo:exactMass");
    }
    ASSERT_FALSE(mass.empty()) << isotope.BodrId << " is not in bodr";
    if (isotope.BodrDiffers.empty()) {
      EXPECT_EQ(Units(mass), ours->Weight) << isotope.Symbol;
    } else {
      EXPECT_EQ(mass, isotope.BodrDiffers) << isotope.Symbol << ": " << kMassEvaluation;
      // Fails once bodr's mass equals ours, since BodrDiffers should then be empty.
      EXPECT_NE(Units(mass), ours->Weight) << isotope.Symbol;
    }
  }
}

}  // namespace
}  // namespace quorvel::formula
