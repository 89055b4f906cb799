#pragma once
// The open/close-all triangle over the browser's lists. The program changes its value in the
// middle of its own list handling; doRunActionEvent, cleared before such a change, keeps the
// action that the change raises from rebuilding the list: only a click of the user does.
#include <zkplatform/disclosuretriangle.h>

class zkTriangle : public zkplatform::DisclosureTriangle {
public:
  using zkplatform::DisclosureTriangle::DisclosureTriangle;

  bool doRunActionEvent = true;
};
