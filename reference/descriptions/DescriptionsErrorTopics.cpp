// The topic texts on the script's errors, laid out in columns for the fixed-width topic area:
// the option text's table, its detail levels, the examples' comments and the code list.
#include <cstdio>

#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

// Both editions show these texts in English until German ones are written.

namespace {

struct ErrorCode {
  int code;
  const char* message;
};

// The codes a script can meet, with the plug-in's English messages; the clipboard, resource
// and view messages are worded for the reader.
constexpr ErrorCode kErrorCodes[] = {
    {1000, "Syntax error."},
    {1001, "Invalid comment."},
    {1010, "Invalid function name."},
    {1020, "Invalid font name."},
    {1100, "Too few arguments."},
    {1101, "Too many arguments."},
    {1110, "Too few elements."},
    {1111, "Too many elements."},
    {1112, "Invalid number of elements."},
    {1120, "Value out of range."},
    {1130, "Invalid String."},
    {1131, "String too short."},
    {1132, "String too long."},
    {1140, "Value error."},
    {1150, "Clipboard contains invalid data."},
    {1160, "Invalid constant."},
    {1170, "Not enough data."},
    {1180, "Cannot find resource."},
    {1200, "Function OpenDrawing(...) missing."},
    {1201, "Multiple call of function: OpenDrawing()"},
    {1210, "Function CloseDrawing(...) missing."},
    {1211, "Multiple call of function: CloseDrawing()"},
    {1220, "Cannot open new view."},
    {1230, "Function OpenView(...) missing."},
    {1240, "Nested chart definition."},
    {1241, "Function OpenChart(...) missing."},
    {1242, "No chart function defined."},
    {1300, "Invalid axis index."},
    {2000, "Invalid format."},
    {2001, "Invalid number format."},
    {2002, "Invalid date/time format."},
    {2010, "ChartData(): Invalid value."},
    {2020, "Invalid image dimension."},
    {2100, "Invalid scaling values."},
    {2200, "Frame too small to draw chart."},
    {2300, "Curve fitting: Not enough data."},
    {2350, "Moving Average: Not enough data."},
    {2400, "Path error."},
    {4000, "File not found."},
    {4001, "File exist error."},
    {4002, "File creation error."},
    {4003, "File open error."},
    {4004, "File read error."},
    {4005, "File write error."},
    {4006, "File close error."},
    {4007, "File exchange error."},
    {4008, "File delete error."},
    {4009, "File search error."},
    {4010, "File error. No such volume."},
    {4011, "File name error."},
    {4012, "File size error."},
    {4013, "Unknown file format."},
    {4014, "Directory not found."},
    {5000, "Out of memory."},
    {5010, "Division by zero."},
    {5011, "Invalid logarithmic value."},
    {5012, "Index out of range."},
};

}  // namespace

std::string getDescErrorGeneral() {
  return describe({
      {"General:"},
      {"Internally, zkGRAPH distinguishes between two groups of errors.",
       "Parsing errors are errors such as typing errors, missing brackets or",
       "invalid arguments. They are located exactly: the message shows the",
       "line number and, where possible, the function name and the argument",
       "index, so that the error can be found and corrected quickly.",
       "Runtime errors occur while the chart is being created, for example",
       "when a chart frame is too small to draw the chart in or when memory",
       "runs low."},
      {R"~(The error message is the result of "zkGR_GetErrorMessage(flags)".)~",
       R"~(The option text "flags" is not a number: it is of type string!)~"},
      {"                                range    default",
       R"~(flags[1]:   doPlayAlertSound     0..1      "1")~",
       R"~(flags[2]:   doShowErrorCode      0..1      "0")~",
       R"~(flags[3]:   descriptionFlag      0..5      "3")~",
       R"~(flags[4..]: messagePrefix                  "")~",
       R"~(descriptionFlag: "0"...no description)~",
       R"~(                 "1"...basic info)~",
       R"~(                 "2"...basic info + location)~",
       R"~(                 "3"...basic info + location + erroneous script part)~",
       R"~(                 "4"...reserved)~",
       R"~(                 "5"...reserved)~"},
      {"Examples:",
       R"~(zkGR_GetErrorMessage("103")   // default.)~",
       R"~(zkGR_GetErrorMessage("110")   // play sound and show only error code.)~",
       R"~(zkGR_GetErrorMessage("110$$") // play sound and show error code,)~",
       "                              // e.g. $$1180"},
      {R"~(When no error occurred, "zkGR_GetErrorMessage()" returns an empty)~",
       R"~(string ("").)~"},
      {"By default the error messages are shown in English.",
       R"~(The external function "zkGR_SetLanguage()" chooses the language of)~",
       "the error messages.",
       "English and German are supported:"},
      {"     English: zkGR_SetLanguage(0)",
       "     German:  zkGR_SetLanguage(1)"},
  });
}

std::string getDescErrorCodes() {
  const std::string& lineEnd = zkplatform::EndOfLine();
  std::string text = " Error codes:" + lineEnd;
  for (const ErrorCode& row : kErrorCodes) {
    char code[16];
    std::snprintf(code, sizeof code, " %4d: ", row.code);
    text += lineEnd + code + row.message;
  }
  return text;
}

}  // namespace Descriptions
