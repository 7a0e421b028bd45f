// SPDX-License-Identifier: MIT
#include "StartUp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "Version.h"

namespace quorvel {
namespace {

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;

void SetUpParser(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "quorvel",
      "Calculator for preparing laboratory solutions: the desktop window.\n"
      "Type answers on the keyboard or click the keys. Esc abandons the calculation, F1 shows\n"
      "the help, F2 weighs a chemical formula, Ctrl+C copies the display line, Ctrl+V types the\n"
      "clipboard's first line, Ctrl+Q closes.\n"
      "Without a display, use quorvel-term, the terminal calculator."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// Messages that Qt gives while it looks for the display; they are replayed when it is found,
// and replaced by one line of ours when it is not.
struct HeldMessage {
  QtMsgType Type;
  QString Text;
};
QList<HeldMessage>* gHeldMessages = nullptr;
QtMessageHandler gPreviousHandler = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type != QtFatalMsg) {
    if (gHeldMessages != nullptr) gHeldMessages->append({type, text});
    return;
  }
  std::fputs(
      "quorvel: cannot open a display (DISPLAY or WAYLAND_DISPLAY); "
      "quorvel-term is the calculator for terminals.\n",
      stderr);
  std::fflush(stderr);
  std::_Exit(kNoDisplay);
}

}  // namespace

void AnswerCommandLine(int argc, char* argv[]) {
  // A core application needs no display, so that --help works where there is none.
  int coreArgc = argc;
  const QCoreApplication core(coreArgc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kTitle));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kFileVersion));
  QCommandLineParser parser;
  SetUpParser(parser);
  // Qt's own options are unknown here: RefuseUnknownArguments judges the rest later.
  (void)parser.parse(QCoreApplication::arguments());
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);  // both exit
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
}

std::optional<int> RefuseUnknownArguments() {
  QCommandLineParser parser;
  SetUpParser(parser);
  QString error;
  if (!parser.parse(QCoreApplication::arguments())) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QCoreApplication::translate("quorvel", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().constFirst());
  }
  if (error.isEmpty()) return std::nullopt;
  std::fprintf(stderr, "quorvel: %s\nTry 'quorvel --help'.\n", qPrintable(error));
  return kUsageError;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
  QList<HeldMessage> held;
  gHeldMessages = &held;
  gPreviousHandler = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(gPreviousHandler);
  gHeldMessages = nullptr;
  for (const HeldMessage& message : held) {
    gPreviousHandler(message.Type, QMessageLogContext(), message.Text);
  }
  SetUpApplication();
  return app;
}

}  // namespace quorvel
