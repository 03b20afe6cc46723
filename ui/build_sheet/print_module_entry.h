// The one entry point of the print module: printing needs Qt Print Support, and only 打印 uses
// it, so the window loads it then instead of at every start.
#pragma once

class QPageLayout;
class QPagedPaintDevice;
class QString;
class QWidget;

namespace torvex {

// The module's file name in the program's module folder.
inline constexpr const char* kPrintModuleName = "libtorvex_print.so";

// Draws the pages onto device, from what context points to.
using PaintPages = void (*)(QPagedPaintDevice& device, const void* context);

// The entry point, by this name and type: shows the system's print dialog over parent with the
// given title, offering pages laid out as layout; once the user accepts, paint draws the pages
// onto the chosen printer. True when the pages went to the printer, false when the user cancelled.
inline constexpr const char* kPrintPagesSymbol = "torvex_print_pages";
using PrintPagesFunction = bool (*)(QWidget* parent, const QString& title, const QPageLayout& layout, PaintPages paint,
                                    const void* context);

}  // namespace torvex
