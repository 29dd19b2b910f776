#pragma once
// Modal message boxes. Headless (GuiApplication::IsHeadless) a box writes its caption and text to
// standard error and returns at once, as if OK had been pressed, so nothing waits for a user; so
// does every box once the program has been asked to end by a signal (an open box closes then).
namespace plat {

enum class MessageIcon { Information, Warning, Stop };

void ShowMessageBox(const char* caption, const char* text, MessageIcon icon = MessageIcon::Information);

} // namespace plat
