#pragma once
// The browser's document window.
#include <zkplatform/window.h>

class wnReference : public zkplatform::Window {
public:
  wnReference();

  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;
};
