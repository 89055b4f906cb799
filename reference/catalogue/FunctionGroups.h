#pragma once
// The function groups of the reference browser's group list: the index of every documented
// chart-script function. A group row shows the group's name and carries its members as one
// text joined by ",", which the list expands into member rows.
#include <array>
#include <string_view>

namespace catalogue {

constexpr int kNumOfGroups = 16;

struct FunctionGroups {
  // The 16 group names joined by ","; group k (from 1) is field k.
  const char* groupNames;
  // Per group, the members' display texts (name and "()") joined by "," without blanks.
  std::array<const char*, kNumOfGroups> memberLists;
};

extern const FunctionGroups englishFunctionGroups;
extern const FunctionGroups germanFunctionGroups;

// The key a selected row hands to the content routines: its text less the last two characters
// (the "()" of a function); the empty text for a shorter text.
std::string_view functionKeyOf(std::string_view displayText);

}  // namespace catalogue
