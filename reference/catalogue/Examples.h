#pragma once
// Example statements of the documented functions, as the browser's examples area shows them:
// one to six lines per function, the statements of the function itself (a continued statement
// or a statement it affects in a few entries), remarks after "//" aligned within an entry.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace catalogue {

struct ExampleEntry {
  const char* function;
  std::span<const char* const> lines;
};

using ExampleTable = std::array<ExampleEntry, 160>;

extern const ExampleTable englishExamples;
extern const ExampleTable germanExamples;

// The entry of the function of that name, without regard to ASCII letter case; null when no
// function has it.
const ExampleEntry* findExamples(const ExampleTable& table, std::string_view name);

// The entry's lines joined by lineEnd, none after the last.
std::string joinedExamples(const ExampleEntry& entry, std::string_view lineEnd);

}  // namespace catalogue
