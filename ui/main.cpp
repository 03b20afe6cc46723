// Program entry: the questions answered without a window (help, version, no display or a dead
// one), then the floating-point environment, decimal mark and title, then the application object,
// the main window and the event loop. Exits with status 0 once a window has run.
#include <cstdio>
#include <cstdlib>
#include <span>

#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "application_identity.h"
#include "application_look.h"
#include "application_message_box.h"
#include "application_title.h"
#include "build_sheet/build_sheet_window.h"
#include "build_sheet/report_command.h"
#include "decimal_mark_setting.h"
#include "error_display.h"
#include "fp_environment.h"
#include "start_checks.h"
#include "start_options.h"
#include "torvex_application.h"
#include "x_display_probe.h"

namespace {

// About windows belong to no window; whatever is still open goes with the program.
void DestroyAboutWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<torvex::TForm2*>(window) != nullptr) delete window;
  }
}

int Print(std::FILE* stream, std::string_view text, int status) {
  std::fwrite(text.data(), 1, text.size(), stream);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
  const auto options = torvex::ReadStartOptions(args);
  const auto* usage = std::get_if<std::string>(&options);
  const torvex::StartOptions start = usage ? torvex::StartOptions{} : std::get<torvex::StartOptions>(options);
  // Qt ends the process when no platform can start; say why in one line instead.
  torvex::DisplayEnvironment environment{std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                               std::getenv("WAYLAND_DISPLAY")};
  // A report is drawn offscreen: it needs no display.
  if (start.report) environment.qpaPlatform = "offscreen";
  const torvex::StartAction action = torvex::DecideStart(args, environment, torvex::XServerAnswers);
  switch (action) {
    case torvex::StartAction::PrintHelp: return Print(stdout, torvex::HelpText(), 0);
    case torvex::StartAction::PrintVersion: return Print(stdout, torvex::VersionText(), 0);
    default: break;
  }
  // Help and version are answered whatever else the line holds.
  if (usage) return Print(stderr, "torvex: " + *usage + "\n", 64);
  switch (action) {
    case torvex::StartAction::NoDisplay: return Print(stderr, torvex::NoDisplayText(), 1);
    case torvex::StartAction::DisplayNotAnswering:
      return Print(stderr, torvex::NotAnsweringText(environment.display), 1);
    default: break;
  }
  if (start.report) return torvex::RunReportCommand(argc, argv, *start.design, *start.report);

  torvex::InitFloatingPoint();
  torvex::ReadDecimalMarkFromLocale();
  const QString title =
      QString::fromStdString(torvex::ApplicationTitleFromPath(argc > 0 ? argv[0] : ""));

  torvex::TorvexApplication app(argc, argv, title);
  try {
    torvex::ApplyApplicationLook();
    torvex::ApplyApplicationIdentity();
    torvex::TForm1 form1(title);
    if (start.buildSheet || start.design) {
      torvex::BuildSheetWindow* sheet = form1.OpenBuildSheet();
      if (start.design) {
        if (auto message = sheet->OpenFile(QString::fromStdString(*start.design))) {
          torvex::ApplicationMessageBox(*message, QString::fromUtf8(torvex::kOpenDesignFileCaption), QMessageBox::Ok, QMessageBox::Ok,
                                        QMessageBox::Warning);
        }
      }
    }
    QApplication::exec();
    DestroyAboutWindows();
  } catch (...) {
    torvex::ShowCurrentException(title);
  }
  return 0;
}
