#pragma once
// The browser's command line, read option by option in any order; each option's value follows
// it as the next word or after an equals sign (--view=1). A next word that begins with "-" (but
// for a negative number) is no value, so that a forgotten value never takes the following
// option for one.
#include <stdexcept>
#include <string>
#include <vector>

struct CommandLine {
  bool help = false;
  std::string exportFolder, screenshot, select;
  int view = -1;  // -1: none asked for
};

// A command line that cannot be run, told in the edition's language.
class CommandLineError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The words after the program's name. -h or --help anywhere asks for the help alone; otherwise
// an unknown option or a stray word, a missing or empty value, an option given twice, a
// --screenshot name whose extension names no picture type the window can be saved in, a view
// the popup does not have, --view or --select without --screenshot, and --export with
// --screenshot are refused with a CommandLineError.
CommandLine readCommandLine(const std::vector<std::string>& words);

// The message for a --select text that no row of the view has.
std::string noRowMessage(const std::string& text, const char* viewName);

// The command line told in the edition's language: the synopsis that follows a refused command
// line, and what `--help` prints, in lines of at most 80 columns.
std::string commandLineSynopsis();
std::string commandLineUsage();
