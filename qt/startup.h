// Start-up of the program, in this order: the application object (made by
// main), the title "Kelmora", the main window, the hidden base amount dialog,
// and the message loop until the main window is closed.
#pragma once

#include <functional>

namespace kelmora {

class Desktop;
class Registry;

// The application's title and its font substitutions; runs before any widget
// is made.
void prepareApplication();

// Makes the main window and the dialog, shows the main window and runs the
// message loop until it is closed.
void runMainWindow(Desktop& desktop, Registry& registry);

// Runs the start-up steps; an error that escapes them is shown in the error
// box. The program's exit code, which is 0 either way.
int runStartUp(Desktop& desktop, const std::function<void()>& steps) noexcept;

}  // namespace kelmora
