// Start-up of the program, in this order: the application object (made by
// main), the title "Kelmora", the main window Form1, the hidden base amount
// dialog Form2, and the message loop until Form1 is closed.
#pragma once

#include <functional>

namespace kelmora {

class MessageBoxes;
class Registry;

// The application's title and its font substitutions; runs before any widget
// is made.
void PrepareApplication();

// Makes Form1 and Form2, shows Form1 and runs the message loop until Form1 is
// closed.
void RunMainWindow(Registry& registry, MessageBoxes& boxes);

// Runs the start-up steps; an error that escapes them is shown in the error
// box. The program's exit code, which is 0 either way.
int RunStartUp(MessageBoxes& boxes, const std::function<void()>& steps) noexcept;

}  // namespace kelmora
