/*
 * Answers system questions inside the process: facts by selector, a clock in sixtieths of a second
 * and page population. A fact passes through up to three layers, and the first with an answer
 * decides: the override table, the environment, then a built-in row. An empty optional means that
 * a layer has nothing to say, while a non-zero status is an answer and ends the search.
 */
#include "zkplatform/system.h"
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace zkplatform {
namespace {

std::map<uint32_t, SystemFactAnswer>& overrides() {
  static std::map<uint32_t, SystemFactAnswer> table;
  return table;
}

// Reads an environment answer: a number (decimal or 0x-hex) or "error"/"absent" for a
// failing query. Anything unreadable is ignored, so a typo cannot fake a version.
std::optional<SystemFactAnswer> environmentAnswer(char const* name) {
  char const* text = std::getenv(name);
  if (text == nullptr || *text == '\0') {
    return std::nullopt;
  }
  std::string value(text);
  if (value == "error" || value == "absent") {
    return SystemFactAnswer{kFactUnknownSelector, 0};
  }
  // strtoll reports overflow through errno and does not clear it on success, so a stale value
  // would reject a good number.
  errno = 0;
  char* end = nullptr;
  // Base 0 lets the prefix choose: 0x1060 gives 4192, 1060 gives 1060, and a leading 0 means
  // octal.
  long long number = std::strtoll(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || number < INT32_MIN || number > INT32_MAX) {
    return std::nullopt;
  }
  return SystemFactAnswer{kFactNoError, int32_t(number)};
}

std::optional<SystemFactAnswer> defaultAnswer(uint32_t selector) {
  struct Row {
    uint32_t selector;
    char const* environment;
    int32_t value;
  };
  static constexpr Row kRows[] = {
      {kFactSystemVersion, "ZKGRAPH_GESTALT_SYSV", kDefaultSystemVersion},
      {kFactMediaVersion, "ZKGRAPH_GESTALT_QTIM", kDefaultMediaVersion},
      {kFactImageCompression, "ZKGRAPH_GESTALT_ICMP", kDefaultImageCompression},
  };
  for (Row const& row : kRows) {
    if (row.selector == selector) {
      if (auto fromEnvironment = environmentAnswer(row.environment)) {
        return fromEnvironment;
      }
      return SystemFactAnswer{kFactNoError, row.value};
    }
  }
  return std::nullopt;
}

}  // namespace

int querySystemFact(uint32_t selector, int32_t& response) {
  std::optional<SystemFactAnswer> answer;
  auto found = overrides().find(selector);
  if (found != overrides().end()) {
    answer = found->second;
  } else {
    answer = defaultAnswer(selector);
  }
  if (!answer) {
    return kFactUnknownSelector;
  }
  if (answer->status != kFactNoError) {
    return answer->status;
  }
  response = answer->value;
  return kFactNoError;
}

void overrideSystemFact(uint32_t selector, std::optional<SystemFactAnswer> answer) {
  if (answer) {
    overrides()[selector] = *answer;
  } else {
    overrides().erase(selector);
  }
}

void clearSystemFactOverrides() { overrides().clear(); }

uint32_t tickCount() {
  timespec now{};
  // Boot time also counts the time spent suspended, which the fallback clock leaves out.
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    clock_gettime(CLOCK_MONOTONIC, &now);
  }
  // At 2 s and 500,000,000 ns this is 120 + 500,000,000 / 16,666,666 = 120 + 30 = 150 ticks.
  uint64_t ticks = uint64_t(now.tv_sec) * 60u + uint64_t(now.tv_nsec) / (1000000000u / 60u);
  return uint32_t(ticks);  // wraps like a 32-bit tick counter
}

bool populatePages(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  static std::uintptr_t const page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  std::uintptr_t const start = reinterpret_cast<std::uintptr_t>(data);
  if (data == nullptr || page == 0 || bytes < page) return false;
  // Rounds the start up and the end down: with 4096-byte pages, 0x2000 bytes at 0x1100 give 0x2000
  // to 0x3000, one page.
  std::uintptr_t const first = (start + page - 1) & ~(page - 1);
  std::uintptr_t const end = (start + bytes) & ~(page - 1);
  // Systems before Linux 5.14 refuse the request; the pages then come on first use.
  return end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
  (void)data;
  (void)bytes;
  return false;
#endif
}

}  // namespace zkplatform
