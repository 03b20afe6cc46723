// Who the program is to the desktop and the platform: its application id and icon, the language
// of the platform's own texts, and what assistive technology is told about its windows.
#pragma once

namespace torvex {

// The id of the desktop entry, metainfo and installed icon.
inline constexpr const char* kApplicationId = "org.torvex.Torvex";

// Sets the application id and icon, loads Qt's Simplified Chinese texts (message box buttons,
// edit box menus) and registers the accessible interfaces. Call once after the application
// object exists.
void ApplyApplicationIdentity();

}  // namespace torvex
