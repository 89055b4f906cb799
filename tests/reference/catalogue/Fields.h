#pragma once
// The fields of a catalogue text split at a separator, as the browser's lists split them.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> fields(const std::string& text, std::string_view separator = ",") {
  std::vector<std::string> result;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
    result.push_back(text.substr(start, end - start));
  result.push_back(text.substr(start));
  return result;
}
