#pragma once
// The toolkit's start, apart from the application that it makes: the display question of
// GuiRuntime::hasDisplay, which holds the X server's connection until the toolkit has its own,
// and the start itself, during which the error stream is a file of its own and the toolkit's
// messages wait.
#include <functional>
#include <string>

class QApplication;

namespace zkplatform {

// Makes the toolkit's application with `make`. With a noScreenLine, where the toolkit finds no
// screen after all, that line alone is written and the process ends with noScreenStatus; the
// toolkit's other messages of its start and what the libraries wrote to the error stream
// meanwhile (its control characters as \xHH) are written once it has started.
QApplication* startToolkit(const std::function<QApplication*()>& make, const std::string& noScreenLine,
                           int noScreenStatus);

// Lets the display question's connection go, once the toolkit has its own.
void releaseHeldConnection();

}  // namespace zkplatform
