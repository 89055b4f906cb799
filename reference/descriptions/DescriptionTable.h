#pragma once
// The description of each documented function, by the function's name: the operation of the
// module named getDesc and that name, for the browser's description area and the export.
#include <string>
#include <string_view>

namespace Descriptions {

struct DescriptionEntry {
  const char* function;
  std::string (*text)();
};

// The entry of the function of that name, without regard to ASCII letter case; null when no
// function has it.
const DescriptionEntry* findDescription(std::string_view name);

}  // namespace Descriptions
