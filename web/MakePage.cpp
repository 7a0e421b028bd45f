// SPDX-License-Identifier: MIT
// Writes the page: the template with the face put in at its marker. The face comes from the
// control table every face is built from (one element per row, at the row's place, with its
// caption, spoken name and font) and the display shows the line a new calculator shows, so the
// page reads right before the module has loaded. Runs at build time.
//
// Usage: quorvel-make-page TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "Calc.h"
#include "Controls.h"
#include "Press.h"

namespace quorvel::web {
namespace {

constexpr std::string_view kMarker = "<!-- face -->";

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

/// The row's place and font as the style sheet reads them: design pixels and points.
std::string Style(const ControlSpec& row) {
  std::ostringstream style;
  style << "--x:" << row.Left << ";--y:" << row.Top << ";--w:" << row.Width << ";--h:" << row.Height
        << ";--pt:" << row.FontPoints << ";--font:'" << row.FontFamily << '\'';
  return style.str();
}

/// The attributes every control has: its object name, place and font.
std::string Common(const ControlSpec& row) {
  return std::string(" data-control=\"") + row.Name + "\" style=\"" + Style(row) + '"';
}

/// The accessible name, where the visible caption does not say it already.
std::string Label(const ControlSpec& row) {
  if (std::string_view(row.Spoken) == row.Caption) return {};
  return " aria-label=\"" + Escaped(row.Spoken) + '"';
}

/// A key is a button that keeps the keyboard away from itself: typed keys reach the calculator
/// through the display, as in the window.
std::string Key(const ControlSpec& row) {
  const auto code = static_cast<unsigned char>(KeyOfCaption(row.Caption));
  return std::string("<button type=\"button\" tabindex=\"-1\" class=\"key") +
         (row.Transparent ? " see-through" : "") + "\" data-key=\"" + std::to_string(code) + '"' +
         Label(row) + Common(row) + '>' + Escaped(row.Caption) + "</button>";
}

/// The knob on the power switch: here it abandons the calculation, as Esc does.
std::string Knob(const ControlSpec& row) {
  return "<button type=\"button\" tabindex=\"-1\" class=\"knob\" data-key=\"27\" title=\"Close: "
         "back to the main prompt\"" +
         Label(row) + Common(row) + "></button>";
}

std::string Display(const ControlSpec& row) {
  const TCalcDlg fresh;
  return "<div id=\"display\" class=\"display\" role=\"textbox\" aria-readonly=\"true\" "
         "aria-label=\"" +
         Escaped(row.Spoken) + "\" tabindex=\"0\" autofocus" + Common(row) + '>' +
         Escaped(fresh.Edit1.View()) + "</div>";
}

std::string Picture(const ControlSpec& row) {
  return "<img class=\"picture\" src=\"face.png\" alt=\"\" width=\"" + std::to_string(row.Width) +
         "\" height=\"" + std::to_string(row.Height) + '"' + Common(row) + '>';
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
  std::string face = "<div class=\"face\" id=\"face\" role=\"group\" aria-label=\"" +
                     Escaped(kControls.front().Spoken) +
                     "\" style=\"--cw:" + std::to_string(kClientWidth) +
                     ";--ch:" + std::to_string(kClientHeight) +
                     ";--corner:" + std::to_string(kCornerDiameter) + "\">\n";
  for (const ControlSpec& row : kControls) face += "  " + Control(row) + '\n';
  return face + "</div>";
}

int Run(const char* templatePath, const char* outputPath) {
  std::ifstream in(templatePath, std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t at = page.find(kMarker);
  if (!in || at == std::string::npos) {
    std::fprintf(stderr, "quorvel-make-page: no %s in %s\n", kMarker.data(), templatePath);
    return 1;
  }
  std::ofstream out(outputPath, std::ios::binary);
  out << page.substr(0, at) << Face() << page.substr(at + kMarker.size());
  out.close();
  if (!out) {
    std::fprintf(stderr, "quorvel-make-page: cannot write %s\n", outputPath);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quorvel::web

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: quorvel-make-page TEMPLATE OUTPUT\n", stderr);
    return 2;
  }
  return quorvel::web::Run(argv[1], argv[2]);
}
