// Who the program is to the desktop and the platform: its application id and icon, the language
// of the platform's own texts, and what assistive technology is told about its windows.
#pragma once

namespace torvex {

// Sets the application id (TORVEX_APP_ID of the build, the name of the desktop entry, metainfo
// and installed icon) and the icon, loads Qt's Simplified Chinese texts (message box buttons,
// edit box menus) and registers the accessible interfaces. Call once after the application
// object exists.
void ApplyApplicationIdentity();

}  // namespace torvex
