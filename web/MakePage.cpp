// SPDX-License-Identifier: MIT
// Writes the page and its style sheet. The page is the template with the face put in at its
// marker: one element per row of the control table every face is built from, with its caption
// and spoken name, and the texts the page's script shares with the other faces. The style sheet is
// the hand-written one followed by each row's places (in the window and in the portrait face) and
// font, as custom properties: the page carries no style of its own, so that its content security
// policy can forbid inline styles. Runs at build time.
//
// Usage: quorvel-make-page TEMPLATE STYLE_SHEET OUTPUT_DIRECTORY (writes index.html, quorvel.css)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "Controls.h"
#include "FaceTexts.h"
#include "Press.h"

namespace quorvel::web {
namespace {

constexpr std::string_view kMarker = "<!-- face -->";
/// The display's line until the core has loaded; the keys typed meanwhile are kept.
constexpr std::string_view kLoadingLine = " LOADING...";

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

/// The row's places and font as the style sheet reads them: design pixels and points in the
/// window, grid cells in the portrait face.
std::string Rule(const ControlSpec& row) {
  std::ostringstream rule;
  rule << "[data-control=" << row.Name << "] { --x: " << row.Left << "; --y: " << row.Top
       << "; --w: " << row.Width << "; --h: " << row.Height << "; --pt: " << row.FontPoints
       << "; --font: '" << row.FontFamily << "'; --column: " << row.Portrait.Column
       << "; --row: " << row.Portrait.Row << "; --span: " << row.Portrait.Span << "; }\n";
  return rule.str();
}

std::string Rules() {
  std::ostringstream rules;
  rules << "\n/* Generated from the control table. */\n.face { --cw: " << kClientWidth
        << "; --ch: " << kClientHeight << "; --corner: " << kCornerDiameter
        << "; --columns: " << kPortraitColumns << "; --rows: " << kPortraitRows << "; }\n";
  for (const ControlSpec& row : kControls) rules << Rule(row);
  return rules.str();
}

/// The attributes every control has: its object name, and whether only the window's face has it.
std::string Common(const ControlSpec& row) {
  return std::string(row.Portrait.Span == 0 ? " data-window-only" : "") + " data-control=\"" +
         row.Name + '"';
}

/// The key's content: its caption, and where the caption is a sign, its name in words instead
/// for assistive technology (the name comes from the content, so no label hides the caption).
std::string Content(const ControlSpec& row) {
  if (std::string_view(row.Spoken) == row.Caption) return Escaped(row.Caption);
  return "<span aria-hidden=\"true\">" + Escaped(row.Caption) +
         "</span><span class=\"visually-hidden\">" + Escaped(row.Spoken) + "</span>";
}

/// The accessible name of a control without content.
std::string Label(const ControlSpec& row) {
  return " aria-label=\"" + Escaped(row.Spoken) + '"';
}

/// A key is a button that keeps the keyboard away from itself: typed keys reach the calculator
/// through the display, as in the window.
std::string Key(const ControlSpec& row) {
  const auto code = static_cast<unsigned char>(KeyOfCaption(row.Caption));
  return std::string("<button type=\"button\" tabindex=\"-1\" class=\"key") +
         (row.Transparent ? " see-through" : "") + "\" data-key=\"" + std::to_string(code) + '"' +
         Common(row) + '>' + Content(row) + "</button>";
}

/// The knob on the power switch: here it abandons the calculation, as Esc does.
std::string Knob(const ControlSpec& row) {
  return "<button type=\"button\" tabindex=\"-1\" class=\"knob\" data-key=\"27\" title=\"Close: "
         "back to the main prompt\"" +
         Label(row) + Common(row) + "></button>";
}

std::string Display(const ControlSpec& row) {
  return "<div id=\"display\" class=\"display\" role=\"textbox\" aria-readonly=\"true\" "
         "aria-label=\"" +
         Escaped(row.Spoken) + "\" tabindex=\"0\" autofocus" + Common(row) + '>' +
         Escaped(kLoadingLine) + "</div>";
}

std::string Picture(const ControlSpec& row) {
  // Lazy: the portrait face draws no picture, and then the browser fetches none.
  return "<img class=\"picture\" src=\"face.png\" alt=\"\" loading=\"lazy\" width=\"" +
         std::to_string(row.Width) + "\" height=\"" + std::to_string(row.Height) + '"' +
         Common(row) + '>';
}

std::string Control(const ControlSpec& row) {
  switch (row.Kind) {
    case ControlKind::Picture: return Picture(row);
    case ControlKind::Key: return Key(row);
    case ControlKind::Close: return Knob(row);
    case ControlKind::Display: return Display(row);
  }
  return {};
}

/// The face: the window's client area, named after its picture, holding one element per row.
std::string Face() {
  std::string face =
      "<div class=\"face\" id=\"face\" role=\"group\" aria-busy=\"true\" aria-label=\"" +
      Escaped(kControls.front().Spoken) + "\">\n";
  for (const ControlSpec& row : kControls) face += "  " + Control(row) + '\n';
  return face + "</div>";
}

/// The texts of res/FaceTexts.h that the script shows, as a JSON data block (which no policy
/// forbids: it runs nothing), with '<' escaped so that no text can end the block.
std::string Texts() {
  const nlohmann::json texts = {{"stillWaiting", std::string(kStillWaiting)},
                                {"formulaExample", std::string(kFormulaExample)}};
  std::string block = "<script type=\"application/json\" id=\"face-texts\">";
  for (const char c : texts.dump()) block += c == '<' ? std::string("\\u003c") : std::string(1, c);
  return block + "</script>";
}

std::optional<std::string> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in) {
    std::fprintf(stderr, "quorvel-make-page: cannot read %s\n", path.c_str());
    return std::nullopt;
  }
  return text;
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "quorvel-make-page: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

int Run(const std::string& templatePath, const std::string& stylePath,
        const std::string& outputDir) {
  const std::optional<std::string> page = Read(templatePath);
  const std::optional<std::string> style = Read(stylePath);
  if (!page || !style) return 1;
  const std::size_t at = page->find(kMarker);
  if (at == std::string::npos) {
    std::fprintf(stderr, "quorvel-make-page: no %s in %s\n", kMarker.data(), templatePath.c_str());
    return 1;
  }
  const std::string made =
      page->substr(0, at) + Face() + '\n' + Texts() + page->substr(at + kMarker.size());
  const bool written =
      Write(outputDir + "/index.html", made) && Write(outputDir + "/quorvel.css", *style + Rules());
  return written ? 0 : 1;
}

}  // namespace
}  // namespace quorvel::web

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: quorvel-make-page TEMPLATE STYLE_SHEET OUTPUT_DIRECTORY\n", stderr);
    return 2;
  }
  return quorvel::web::Run(argv[1], argv[2], argv[3]);
}
