#pragma once
// Web addresses opened in the user's default web browser. Tests record the addresses instead
// of opening them.
#include <functional>
#include <string>

namespace zkplatform {

// False when no browser could be asked to open the address.
bool ShowURL(const std::string& url);
// While set, ShowURL hands each address to the recorder and opens nothing; an empty
// function restores the default browser.
void setURLRecorderForTests(std::function<void(const std::string&)> recorder);

}  // namespace zkplatform
