/*
 * Tells whether the glyph procedures of Type 3 fonts, or the forms, patterns and soft masks their
 * resources lead to, hold an operator that shows text. Fonts are gathered with add, and showNoText
 * then walks them all, drawnBy queueing what each resource dictionary names. The walk uses up its
 * lists and remembers what it has queued, so it is meant to run once, after the last add.
 */
#include "pdf_type3_glyphs.h"

#include <string>

namespace zkplatform {
namespace {

// Stops at the first operator that shows text.
class TextFinder : public QPDFObjectHandle::ParserCallbacks {
public:
  void handleObject(QPDFObjectHandle object) override {
    if (!object.isOperator()) return;
    std::string const op = object.getOperatorValue();
    if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
      mFound = true;
      terminateParsing();
    }
  }
  void handleEOF() override {}
  bool found() const { return mFound; }

private:
  bool mFound = false;
};

bool hasName(QPDFObjectHandle dictionary, char const* key, char const* name) {
  QPDFObjectHandle value = dictionary.getKey(key);
  return value.isName() && value.getName() == name;
}

}  // namespace

void Type3Glyphs::add(QPDFObjectHandle font, QPDFObjectHandle context) {
  QPDFObjectHandle own = font.getKey("/Resources");
  // A font without resources of its own takes those of the dictionary that names it.
  mFonts.emplace_back(font, own.isDictionary() ? own : context);
}

bool Type3Glyphs::showsText(QPDFObjectHandle stream) {
  try {
    TextFinder finder;
    stream.parseAsContents(&finder);
    return finder.found();
  } catch (...) {
    // Content that cannot be parsed counts as showing text, so the answer errs towards refusal.
    return true;
  }
}

// Queues what the dictionary names, whether or not a glyph draws it. A direct dictionary has no
// object number to remember, but its streams are still queued only once, through mQueued.
void Type3Glyphs::drawnBy(QPDFObjectHandle resources) {
  if (!resources.isDictionary() || (resources.isIndirect() && !mExpanded.insert(resources.getObjGen()).second)) return;
  auto draws = [&](QPDFObjectHandle stream) {
    if (!stream.isStream() || !mQueued.insert(stream.getObjGen()).second) return;
    mStreams.push_back(stream);
    QPDFObjectHandle own = stream.getDict().getKey("/Resources");
    mResources.push_back(own.isDictionary() ? own : resources);
  };
  QPDFObjectHandle forms = resources.getKey("/XObject");
  if (forms.isDictionary())
    for (auto form : forms.ditems())
      if (form.second.isStream() && hasName(form.second.getDict(), "/Subtype", "/Form")) draws(form.second);
  // Shading patterns that are plain dictionaries hold no content, and `draws` passes over them.
  QPDFObjectHandle patterns = resources.getKey("/Pattern");
  if (patterns.isDictionary())
    for (auto pattern : patterns.ditems()) draws(pattern.second);
  QPDFObjectHandle states = resources.getKey("/ExtGState");
  if (states.isDictionary())
    for (auto state : states.ditems()) {
      if (!state.second.isDictionary()) continue;
      QPDFObjectHandle mask = state.second.getKey("/SMask");
      // A mask may also be the name /None; only a dictionary has a group to draw.
      if (mask.isDictionary()) draws(mask.getKey("/G"));
    }
}

// The walk keeps its own lists, so that a long chain of forms cannot exhaust the stack; each
// stream is read once and each indirect resource dictionary looked through once, which also
// ends cycles.
bool Type3Glyphs::showNoText() {
  for (auto [font, resources] : mFonts) {
    QPDFObjectHandle procedures = font.getKey("/CharProcs");
    if (procedures.isDictionary())
      for (auto glyph : procedures.ditems())
        if (glyph.second.isStream() && mQueued.insert(glyph.second.getObjGen()).second) mStreams.push_back(glyph.second);
    mResources.push_back(resources);
  }
  // Both lists must be empty to stop, as drawnBy refills them. Waiting streams are parsed before
  // another dictionary is opened, so text found early spares the rest of the walk.
  while (!mStreams.empty() || !mResources.empty()) {
    while (!mStreams.empty()) {
      QPDFObjectHandle stream = mStreams.back();
      mStreams.pop_back();
      if (showsText(stream)) return false;
    }
    if (!mResources.empty()) {
      QPDFObjectHandle resources = mResources.back();
      mResources.pop_back();
      drawnBy(resources);
    }
  }
  return true;
}

}  // namespace zkplatform
