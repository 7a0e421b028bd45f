// SPDX-License-Identifier: MIT
// The records of whole calculations typed as a user types them: every command and kind, answers
// asked again, errors, abandonment and corrections. Each record is compared by its summary:
// command; prompt, typed, value and unit of each answer; status; result line, value and unit.
#include <gtest/gtest.h>

#include "Press.h"
#include "RecordTyping.h"
#include "Typing.h"

namespace quorvel::tape::testing {
namespace {

// Types key strings into a calculator with a recorder beside it and compares the summaries of the
// records that come out. A table covers whole calculations; the tests after it cover closing in
// mid-calculation, an answer handed over by a face, and corrections. Calculator and recorder keep
// their state between calls, so a second TypeRecorded in a test goes on where the first stopped.
// CorrectNext has to be called before the keys of the calculation that is to replace a record.
struct RecordCase {
  const char* Name;
  // Bytes go in one at a time, so a lone \xB5 stands for a micro sign typed in Latin-1. The record
  // shows answers as the calculator took them: "0,1m" becomes 0.1M, and "2mg/mL" becomes 2MGML.
  const char* Keys;  // '\n' Enter, '~' Esc, '<' Backspace
  // One summary per record, in the order the records ended. A refused answer stays in its record
  // without a value, followed by the question that was asked next.
  std::vector<std::string> Records;
};

class RecorderTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecorderTest, RecordsAsShown) {
  TCalcDlg calc;
  Recorder recorder(calc);
  std::vector<std::string> summaries;
  for (const Record& record : TypeRecorded(calc, recorder, GetParam().Keys)) {
    summaries.push_back(Summary(record));
  }
  // Comparing the whole list also catches a record too many or one that is missing.
  EXPECT_EQ(summaries, GetParam().Records);
  // Each key string has to finish what it starts. That is why ArithmeticErrorThenEsc ends with
  // Esc: after an error the question is still open.
  EXPECT_FALSE(recorder.Running());
}

// Values are worked out from the answers: 5 g / (0.1 mol/L x 58.44 g/mol) = 0.85558 L, shown as
// 855.578 ML, and 0.5 L x 0.5 eq/L x 40 g/eq = 10 g. The unit of an answer can depend on the
// command: 500PPB is 0.00005 % w/w under V but 0.5 ppm in a dilution. When only the unit is
// refused the number is kept, so 5X followed by G is 5 g; a refused zero has to be typed again in
// full. After an arithmetic error that is answered further, the second record repeats the answers
// given before the error.
const RecordCase kCases[] = {
    {"VolumeMolar",
     "V\n5G\n0.1M\n58.44\n",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0.1M = 0.1 mol/L; FORMULA WT ? 58.44 = 58.44 "
      "g/mol; => ok  855.5783709788ML = 855.5783709787817 mL"}},
    {"WeightByVolumePercentAtOnce",
     "W\n1L\n5W\n",
     {"W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 5W = 5 % w/v; => ok  50G = 50 g"}},
    {"WeightNormal",
     "W\n500ML\n0.5N\n40\n",
     {"W: VOL DESIRED ? 500ML = 0.5 L; CONC DESIRED ? 0.5N = 0.5 eq/L; EQUIVALENT WT ? 40 = 40 "
      "g/eq; => ok  10G = 10 g"}},
    {"VolumePpmRefusedUnitFirst",
     "V\n5X\nG\n500P\nY\n1.1\n",
     {"V: WT DESIRED ? 5X; UG,MG,G,KG,OZ,LB G = 5 g; CONC DESIRED ? 500P = 0.05 % w/w; V=SOLUTION "
      "Y/N Y = Y; D FINAL SOLUTION 1.1 = 1.1 g/mL; => ok  9.0909090909L = 9.09090909090909 L"}},
    {"VolumeIonPpmOnSolvent",
     "V\n1G\n100I\n58.44\n22.99\n1\nN\nY\n",
     {"V: WT DESIRED ? 1G = 1 g; CONC DESIRED ? 100I = 0.01 % w/w of the ion; FORMULA WT ? 58.44 = "
      "58.44 g/mol; ION ATOMIC WT ? 22.99 = 22.99 g/mol; ATOMS / MOLE ? 1 = 1; V=SOLUTION Y/N N = "
      "N; V=SOLVENT Y/N Y = Y; => ok  3.9329493498L = 3.9329493497604378 L"}},
    {"ConcentrationMolar",
     "C\n5G\n1L\nM\n58.44\n",
     {"C: WT DESIRED ? 5G = 5 g; VOL DESIRED ? 1L = 1 L; CONC. UNITS ? M =  mol/L; FORMULA WT ? "
      "58.44 = 58.44 g/mol; => ok  0.0855578371M = 0.08555783709787818 mol/L"}},
    {"ConcentrationIonPpm",
     "C\n1G\n1L\nI\n1\n58.44\n35.45\n1\n",
     {"C: WT DESIRED ? 1G = 1 g; VOL DESIRED ? 1L = 1 L; CONC. UNITS ? I =  ppm of the ion; D "
      "FINAL SOLUTION 1 = 1 g/mL; FORMULA WT ? 58.44 = 58.44 g/mol; ION ATOMIC WT ? 35.45 = 35.45 "
      "g/mol; ATOMS / MOLE ? 1 = 1; => ok  606.605065024IPPM = 606.6050650239563 ppm of the ion"}},
    {"ConcentrationPercent",
     "C\n2G\n100ML\n%\n1.05\n",
     {"C: WT DESIRED ? 2G = 2 g; VOL DESIRED ? 100ML = 0.1 L; CONC. UNITS ? % =  % w/w; D FINAL "
      "SOLUTION 1.05 = 1.05 g/mL; => ok  1.9047619048% = 1.9047619047619047 % w/w"}},
    {"DensityOfSolution",
     "H\nD\n5G\n5ML\n",
     {"H: FIND V,W,DEN ? D = D; WT DESIRED ? 5G = 5 g; VOL DESIRED ? 5ML = 0.005 L; => ok  "
      "1DENSITY = 1 g/mL"}},
    {"VolumeFromDensity",
     "H\nV\n5G\n1.2\n",
     {"H: FIND V,W,DEN ? V = V; WT DESIRED ? 5G = 5 g; D ORIG SOLUTION 1.2 = 1.2 g/mL; => ok  "
      "4.1666666667ML = 4.166666666666667 mL"}},
    {"WeightFromDensity",
     "H\nW\n10ML\n1.2\n",
     {"H: FIND V,W,DEN ? W = W; VOL DESIRED ? 10ML = 0.01 L; D ORIG SOLUTION 1.2 = 1.2 g/mL; => ok "
      " 12G = 12 g"}},
    {"DensityTargetAskedAgain",
     "H\nX\nD\n5G\n5ML\n",
     {"H: FIND V,W,DEN ? X; FIND V,W,DEN ? D = D; WT DESIRED ? 5G = 5 g; VOL DESIRED ? 5ML = 0.005 "
      "L; => ok  1DENSITY = 1 g/mL"}},
    {"DilutionAcrossKinds",
     "D\nY\n1L\n0.1M\n10%\n1.2\n58.44\n",
     {"D: F DIL VOL Y/N Y = Y; VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 0.1M = 0.1 mol/L; ORIG CONC "
      "? 10% = 10 % w/w; D ORIG SOLUTION 1.2 = 1.2 g/mL; FORMULA WT ? 58.44 = 58.44 g/mol; => ok  "
      "48.7ML = 48.70000000000001 mL"}},
    {"DilutionOfOneKindAtOnce",
     "D\nY\n1L\n0.1M\n1M\n",
     {"D: F DIL VOL Y/N Y = Y; VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 0.1M = 0.1 mol/L; ORIG CONC "
      "? 1M = 1 mol/L; => ok  100ML = 100 mL"}},
    {"DilutionConcentration",
     "D\nN\nY\n10ML\n1M\n100ML\n",
     {"D: F DIL VOL Y/N N = N; F DIL CONC Y/N Y = Y; ORIG VOL ? 10ML = 0.01 L; ORIG CONC ? 1M = 1 "
      "mol/L; VOL DESIRED ? 100ML = 0.1 L; => ok  0.1M = 0.09999999999999999 mol/L"}},
    {"DilutionChoicesBackAndForth",
     "D\nN\nN\nY\n1L\n0.1N\n1M\n2\n58.44\n",
     {"D: F DIL VOL Y/N N = N; F DIL CONC Y/N N = N; F DIL VOL Y/N Y = Y; VOL DESIRED ? 1L = 1 L; "
      "CONC DESIRED ? 0.1N = 0.1 eq/L; ORIG CONC ? 1M = 1 mol/L; EQUIVALENT WT ? 2 = 2 g/eq; "
      "FORMULA WT ? 58.44 = 58.44 g/mol; => ok  3.4223134839ML = 3.422313483915127 mL"}},
    {"DilutionPpmAndIonPpm",
     "D\nY\n100ML\n10P\n1I\n1\n1\n58.44\n35.45\n1\n",
     {"D: F DIL VOL Y/N Y = Y; VOL DESIRED ? 100ML = 0.1 L; CONC DESIRED ? 10P = 10 ppm; ORIG CONC "
      "? 1I = 1 ppm of the ion; D ORIG SOLUTION 1 = 1 g/mL; D FINAL SOLUTION 1 = 1 g/mL; FORMULA "
      "WT ? 58.44 = 58.44 g/mol; ION ATOMIC WT ? 35.45 = 35.45 g/mol; ATOMS / MOLE ? 1 = 1; => ok  "
      "606.605065024ML = 606.6050650239563 mL"}},
    {"ZeroAndKindRefused",
     "V\n0G\n5G\n0.1X\nM\n58.44\n",
     {"V: WT DESIRED ? 0G; WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0.1X; M,N,%,WV,PPM,IPPM M = 0.1 "
      "mol/L; FORMULA WT ? 58.44 = 58.44 g/mol; => ok  855.5783709788ML = 855.5783709787817 mL"}},
    {"ZeroConcentrationRefused",
     "V\n5G\n0M\n0.1M\n58.44\n",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0M; CONC DESIRED ? 0.1M = 0.1 mol/L; FORMULA WT ? "
      "58.44 = 58.44 g/mol; => ok  855.5783709788ML = 855.5783709787817 mL"}},
    {"ResultTooLarge",
     "V\n999999999999999KG\n0.000000001M\n1\n",
     {"V: WT DESIRED ? 999999999999999KG = 999999999999999000 g; CONC DESIRED ? 0.000000001M = "
      "0.000000001 mol/L; FORMULA WT ? 1 = 1 g/mol; => error  ERRORL =  L The result is too large "
      "to show (10^15 or more)."}},
    {"DigitsTypedWithTheCommand",
     "5V\nG\n0.1M\n58.44\n",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0.1M = 0.1 mol/L; FORMULA WT ? 58.44 = 58.44 "
      "g/mol; => ok  855.5783709788ML = 855.5783709787817 mL"}},
    {"BackspaceBeforeEnter",
     "V\n5GX<\n0.1M\n58.44\n",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0.1M = 0.1 mol/L; FORMULA WT ? 58.44 = 58.44 "
      "g/mol; => ok  855.5783709788ML = 855.5783709787817 mL"}},
    {"NoCalculationNoRecord",
     "?\nCLEAR\nX\n\nV\n1G\n1W\n5\n",
     {"V: WT DESIRED ? 1G = 1 g; CONC DESIRED ? 1W = 1 % w/v; => ok  100ML = 100 mL"}},
    {"ArithmeticErrorThenEsc",
     "W\n1L\n100%\nN\nY\n~",
     {"W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 100% = 100 % w/w; V=SOLUTION Y/N N = N; V=SOLVENT "
      "Y/N Y; => error Floating point division by zero."}},
    {"ArithmeticErrorThenGoneOn",
     "W\n1L\n100%\nN\nY\nN\nY\n1.2\n",
     {"W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 100% = 100 % w/w; V=SOLUTION Y/N N = N; V=SOLVENT "
      "Y/N Y; => error Floating point division by zero.",
      "W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 100% = 100 % w/w; V=SOLUTION Y/N N = N; V=SOLVENT "
      "Y/N Y; V=SOLVENT Y/N N = N; V=SOLUTION Y/N Y = Y; D FINAL SOLUTION 1.2 = 1.2 g/mL; => ok  "
      "1.2KG = 1.2 kg"}},
    {"ArithmeticErrorThenAbandoned",
     "W\n1L\n100%\nN\nY\nN\n~",
     {"W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 100% = 100 % w/w; V=SOLUTION Y/N N = N; V=SOLVENT "
      "Y/N Y; => error Floating point division by zero.",
      "W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 100% = 100 % w/w; V=SOLUTION Y/N N = N; V=SOLVENT "
      "Y/N Y; V=SOLVENT Y/N N = N; => abandoned"}},
    {"AbandonedByEsc",
     "V\n5G\n0.1M\n~",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0.1M = 0.1 mol/L; => abandoned"}},
    {"EscAtMainPromptAndResult",
     "~V\n1G\n1W\n~\n",
     {"V: WT DESIRED ? 1G = 1 g; CONC DESIRED ? 1W = 1 % w/v; => ok  100ML = 100 mL"}},
    {"UnitWordMillimolar",
     "W\n100ML\n10mM\n58.44\n",
     {"W: VOL DESIRED ? 100ML = 0.1 L; CONC DESIRED ? 10MM = 0.01 mol/L; FORMULA WT ? 58.44 = "
      "58.44 g/mol; => ok  58.44MG = 58.44 mg"}},
    {"UnitWordMilligramsPerMillilitreAtOnce",
     "V\n5G\n2mg/mL\n",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 2MGML = 0.2 % w/v; => ok  2.5L = 2.5 L"}},
    {"MicroSignAndUnitWordsInADilution",
     "D\nY\n10ML\n5\xB5M\n1mM\n",
     {"D: F DIL VOL Y/N Y = Y; VOL DESIRED ? 10ML = 0.01 L; CONC DESIRED ? 5UM = 0.000005 mol/L; "
      "ORIG CONC ? 1MM = 0.001 mol/L; => ok  50UL = 50 µL"}},
    {"UnitWordRefusedKeepsTheNumber",
     "W\n1L\n5mg\nW\n",
     {"W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 5MG; M,N,%,WV,PPM,IPPM W = 5 % w/v; => ok  50G = "
      "50 g"}},
    {"MicrogramsAndPpbInTheVolumeCommand",
     "V\n50mcg\n500PPB\nY\n1\n",
     {"V: WT DESIRED ? 50MCG = 0.00005 g; CONC DESIRED ? 500PPB = 0.00005 % w/w; V=SOLUTION Y/N Y "
      "= Y; D FINAL SOLUTION 1 = 1 g/mL; => ok  100ML = 100 mL"}},
    {"PpbInADilution",
     "D\nY\n1L\n500PPB\n1%\n1\n1\n",
     {"D: F DIL VOL Y/N Y = Y; VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 500PPB = 0.5 ppm; ORIG CONC "
      "? 1% = 1 % w/w; D ORIG SOLUTION 1 = 1 g/mL; D FINAL SOLUTION 1 = 1 g/mL; => ok  50UL = 50 "
      "µL"}},
    {"LowerCaseAndComma",
     "v\n5g\n0,1m\n58,44\n",
     {"V: WT DESIRED ? 5G = 5 g; CONC DESIRED ? 0.1M = 0.1 mol/L; FORMULA WT ? 58.44 = 58.44 "
      "g/mol; => ok  855.5783709788ML = 855.5783709787817 mL"}},
};

// The row's name becomes part of the test's name, so a failing calculation can be told from the
// others and run alone.
INSTANTIATE_TEST_SUITE_P(Calculations, RecorderTest, ::testing::ValuesIn(kCases),
                         quorvel::testing::RowName());

TEST(RecorderClose, AbandonsTheCalculationUnderWay) {
  TCalcDlg calc;
  Recorder recorder(calc);
  // No Enter follows 0.1M, so that answer is still being typed when the calculation is closed.
  EXPECT_TRUE(TypeRecorded(calc, recorder, "V\n5G\n0.1M").empty());
  const std::optional<Record> closed = recorder.Close();
  ASSERT_TRUE(closed);
  // Only answers that were entered count: 5G is in the record, the unfinished 0.1M is not.
  EXPECT_EQ(Summary(*closed), "V: WT DESIRED ? 5G = 5 g; => abandoned");
  // The first Close ended the calculation, so a second one has nothing left to record.
  EXPECT_FALSE(recorder.Close());
}

TEST(RecorderClose, NothingAfterAResultOrAnError) {
  TCalcDlg calc;
  Recorder recorder(calc);
  EXPECT_EQ(TypeRecorded(calc, recorder, "W\n1L\n5W\n").size(), 1U);
  // The result was recorded by the Enter that produced it; closing must not add an abandoned
  // record for the same calculation.
  EXPECT_FALSE(recorder.Close());
  // The leading Enter leaves the result still on show. 100% with V=SOLVENT then divides by zero,
  // which gives the error's record at once; although the question stays open, Close adds nothing
  // to it.
  EXPECT_EQ(TypeRecorded(calc, recorder, "\nW\n1L\n100%\nN\nY\n").size(), 1U);
  EXPECT_FALSE(recorder.Close());
}

TEST(RecorderHandOver, AFormulaWeightReplacingTheAnswerIsWhatWasTyped) {
  TCalcDlg calc;
  Recorder recorder(calc);
  // Stops with 58 typed but not entered, so the weight handed over next has something to replace.
  TypeRecorded(calc, recorder, "V\n5G\n0.1M\n58");
  // PressAnswer runs before Observe is entered, so the recorder sees the calculator with the new
  // answer in place. The key is '\0' because no single key was typed.
  recorder.Observe(calc, '\0', PressAnswer(calc, "58.440"));  // as the faces hand it over
  const std::vector<Record> records = TypeRecorded(calc, recorder, "\n");
  ASSERT_EQ(records.size(), 1U);
  // The typed text keeps the trailing zero of 58.440, while the value is written in its shortest
  // form, 58.44. Had the recorder gone by the keys it saw, the answer would be 58.
  EXPECT_EQ(records[0].Answers.back(), (Answer{"FORMULA WT ?", "58.440", "58.44", "g/mol"}));
}

TEST(RecorderCorrection, TheNextCalculationReplacesTheRecord) {
  TCalcDlg calc;
  Recorder recorder(calc);
  // Only marks the next calculation; nothing is recorded until that calculation ends.
  recorder.CorrectNext(41);
  EXPECT_EQ(recorder.Correction(), 41);
  // Two full calculations, with an empty Enter between them to leave the first result. The mark
  // must be used up by the first, so that the second does not replace record 41 as well.
  const std::vector<Record> records = TypeRecorded(calc, recorder, "W\n1L\n5W\n\nW\n1L\n6W\n");
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(Summary(records[0]),
            "W: VOL DESIRED ? 1L = 1 L; CONC DESIRED ? 5W = 5 % w/v; => ok  50G = 50 g "
            "(replaces 41)");
  EXPECT_FALSE(records[1].Supersedes);
  EXPECT_FALSE(recorder.Correction());
}

// A command word that starts no calculation (a record changed by hand) starts no correction.
TEST(RecorderCorrection, AWordThatStartsNoCalculationCancelsIt) {
  TCalcDlg calc;
  Recorder recorder(calc);
  recorder.CorrectNext(41);
  // X is entered like a command but starts nothing, so no record comes out and the mark is
  // dropped.
  EXPECT_TRUE(TypeRecorded(calc, recorder, "X\n").empty());
  EXPECT_FALSE(recorder.UnderCorrection());
  const std::vector<Record> records = TypeRecorded(calc, recorder, "W\n1L\n5W\n");
  ASSERT_EQ(records.size(), 1U);
  // Had the mark outlived the X, this unrelated calculation would have replaced record 41.
  EXPECT_FALSE(records[0].Supersedes);
}

// Abandoning a correction cancels it: the abandoned calculation is recorded, replacing nothing.
TEST(RecorderCorrection, AbandonedItCorrectsNothing) {
  TCalcDlg calc;
  Recorder recorder(calc);
  // The first string abandons by Esc while typing; the other two stop in mid-calculation, with an
  // answer half typed and with none, and are ended by Close.
  for (const char* keys : {"W\n1L~", "W\n1L", "W\n"}) {
    recorder.CorrectNext(41);
    EXPECT_EQ(recorder.UnderCorrection(), 41);
    std::vector<Record> records = TypeRecorded(calc, recorder, keys);
    // The correction is still on exactly when no record has come out yet: Esc has already ended
    // the first round, while the other two wait for Close.
    EXPECT_EQ(recorder.UnderCorrection().has_value(), records.empty()) << keys;
    // Adds the record of the two rounds still running and nothing after Esc, so each round ends
    // with one record.
    if (std::optional<Record> closed = recorder.Close()) records.push_back(*closed);
    ASSERT_EQ(records.size(), 1U) << keys;
    EXPECT_EQ(records[0].Status, kStatusAbandoned) << keys;
    EXPECT_FALSE(records[0].Supersedes) << keys;
    EXPECT_FALSE(recorder.UnderCorrection()) << keys;
    // The rounds share one calculator. Esc takes it out of a question left open by Close, so that
    // the next W is read as a command; after the first round it changes nothing.
    TypeRecorded(calc, recorder, "~");
  }
}

// An error's record corrects the record, and the question waits: answered, the correction goes
// on to its result, which corrects the record again; left, the error's record stands.
TEST(RecorderCorrection, AnErrorAndItsSequelBothReplaceTheRecord) {
  // Either the question is answered (no to V=SOLVENT, yes to V=SOLUTION, density 1.2), which leads
  // to a result and a second record, or Esc leaves it.
  for (const auto& [rest, sequel] : {std::pair{"N\nY\n1.2\n", true}, std::pair{"~", false}}) {
    TCalcDlg calc;
    Recorder recorder(calc);
    recorder.CorrectNext(7);
    std::vector<Record> records = TypeRecorded(calc, recorder, "W\n1L\n100%\nN\nY\n");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].Status, kStatusError);
    // The error's record carries the number already, so record 7 counts as corrected even if the
    // user stops here.
    EXPECT_EQ(records[0].Supersedes, 7);
    // Unlike a result, an error does not use up the correction, because the open question can
    // still lead to a result.
    EXPECT_EQ(recorder.UnderCorrection(), 7);
    records = TypeRecorded(calc, recorder, rest);
    // Esc straight after the error adds no record, since nothing was answered after it. With an
    // answer in between, as in ArithmeticErrorThenAbandoned, an abandoned record would follow.
    ASSERT_EQ(records.size(), sequel ? 1U : 0U) << rest;
    if (sequel) {
      EXPECT_EQ(records[0].Supersedes, 7);
    }
    // Both ways out end the correction, so a later calculation does not replace record 7 again.
    EXPECT_FALSE(recorder.UnderCorrection()) << rest;
  }
}

}  // namespace
}  // namespace quorvel::tape::testing
