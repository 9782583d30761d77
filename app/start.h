#pragma once
// Start of the program: the window flow begins on the title window. main() only
// creates the application, calls this and runs the event loop, so tests start
// the very same flow in-process.

namespace приложение {

// Application-wide settings (style, icon, fonts) and the window makers; called once.
void подготовить();

// Opens the title window, as at program start.
void запустить();

}  // namespace приложение
