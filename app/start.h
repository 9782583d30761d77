#pragma once
// Start of the program: the window flow begins on the title window. main() only
// creates the application, takes the data folder, calls this and runs the event
// loop, so tests start the very same flow in-process.

namespace приложение {

// Application-wide settings (style, icon, fonts) and the window makers; called once.
void подготовить();

// Takes the data folder (the working directory) and the files it leads to for
// this copy of the program, for as long as it runs (see store/folder.h). When
// another copy already works on them, tells the user and gives false: this copy
// must end without touching the files. Where the file system gives no lock at
// all, tells the user once and goes on; a copy that may not write the data
// goes on too, and only reads.
bool занять_папку();
// Gives the folder up again (tests take and give up folders in one process).
void освободить_папку();

// Opens the title window, as at program start.
void запустить();

}  // namespace приложение
