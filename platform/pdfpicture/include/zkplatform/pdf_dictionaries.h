// What the checks and the worker ask of a PDF's objects: whether a name is one of those given,
// and a walk of an object and every direct dictionary within it, however deep (a font in the
// resources of a Type 3 font in those of another, a pattern's or a form's resources); indirect
// objects are visited on their own, once each, by a walk over all of the document's objects.
// Direct objects nest without cycles, and the walk keeps its own list rather than the stack,
// which a deep nesting would exhaust.
#pragma once

#include <initializer_list>
#include <vector>

#include <qpdf/QPDFObjectHandle.hh>

namespace zkplatform {

// Whether `object` is the name `name` (its slash first), or one of `names`.
inline bool isName(QPDFObjectHandle object, char const* name) { return object.isName() && object.getName() == name; }

inline bool nameAmong(QPDFObjectHandle object, std::initializer_list<char const*> names) {
  if (!object.isName()) return false;
  for (char const* name : names)
    if (object.getName() == name) return true;
  return false;
}

// Calls `visit` with each dictionary (a stream's own among them) until it answers false; false then.
template <typename Visit>
bool eachDirectDictionary(QPDFObjectHandle const& root, Visit&& visit) {
  std::vector<QPDFObjectHandle> pending{root};
  while (!pending.empty()) {
    QPDFObjectHandle object = pending.back();
    pending.pop_back();
    if (object.isStream()) object = object.getDict();
    if (object.isArray()) {
      for (QPDFObjectHandle const& item : object.aitems())
        if (!item.isIndirect()) pending.push_back(item);
    } else if (object.isDictionary()) {
      if (!visit(object)) return false;
      for (auto const& entry : object.ditems())
        if (!entry.second.isIndirect()) pending.push_back(entry.second);
    }
  }
  return true;
}

}  // namespace zkplatform
