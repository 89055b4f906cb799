#include "pdf_drawn_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <zkplatform/capped_sink.h>
#include <zkplatform/pdf_dictionaries.h>

#include "pdf_cmap.h"

namespace zkplatform {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// A patch of a mesh as cairo writes it: a flag, 16 points of 32-bit coordinates, four colours of
// 16-bit components.
constexpr double kMeshPatchBytes = 153;

std::size_t kindOf(Resource kind) { return static_cast<std::size_t>(kind); }

// The area of a box [x1 y1 x2 y2] of numbers, infinite for any other.
double boxArea(QPDFObjectHandle box) {
  if (!box.isArray() || box.getArrayNItems() != 4) return kEndless;
  double v[4];
  for (int i = 0; i < 4; ++i) {
    QPDFObjectHandle n = box.getArrayItem(i);
    if (!n.isNumber()) return kEndless;
    v[i] = n.getNumericValue();
  }
  double const area = std::fabs(v[2] - v[0]) * std::fabs(v[3] - v[1]);
  return std::isfinite(area) ? area : kEndless;
}

}  // namespace

DrawnImages::DrawnImages(QPDFObjectHandle page) {
  // The renderer's masks span what the page's box lets the drawing reach.
  mPagePixels = std::max(boxArea(page.getKey("/MediaBox")), page.hasKey("/CropBox") ? boxArea(page.getKey("/CropBox")) : 0.0);
  mPagePixels = std::max(mPagePixels, double(kLeastPixelsADrawing));
  mPageFontsOperations = fontsOperations(page.getKey("/Resources"));
  auto const add = [&](QPDFObjectHandle part) {
    if (part.isStream() && part.isIndirect()) mPageParts[part.getObjGen()] += 1;
  };
  QPDFObjectHandle contents = page.getKey("/Contents");
  if (contents.isArray())
    for (QPDFObjectHandle part : contents.aitems()) add(part);
  else
    add(contents);
}

void DrawnImages::content(QPDFObjectHandle stream) {
  mCurrent = stream.isIndirect() ? &mStreams[stream.getObjGen()] : nullptr;
  mBytesToShow = 0;
  if (mCurrent != nullptr)
    mCurrent->operations = std::min(mCurrent->operations + fontsOperations(stream.getDict().getKey("/Resources")), kMostCounted);
}

double DrawnImages::fontsOperations(QPDFObjectHandle resources) {
  QPDFObjectHandle fonts = resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle::newNull();
  if (!fonts.isDictionary()) return 0;
  // A dictionary of fonts that many streams' resources share is looked through once.
  if (fonts.isIndirect()) {
    auto const known = mFontsOperations.find(fonts.getObjGen());
    if (known != mFontsOperations.end()) return known->second;
  }
  double operations = 0;
  for (auto [name, font] : fonts.ditems()) {
    QPDFObjectHandle map = font.isDictionary() ? font.getKey("/ToUnicode") : QPDFObjectHandle::newNull();
    if (!map.isStream()) continue;
    auto known = mMapOperations.find(map.getObjGen());
    if (known == mMapOperations.end()) {
      CappedSink text(kMostCMapBytes, true);
      std::uint64_t const cost = pipeBounded(map, text, qpdf_dl_generalized) ? toUnicodeCost(text.bytes()) : UINT64_MAX;
      double const counted = cost > kMostMappedCodes ? kEndless : std::ceil(double(cost) / double(kMappedCodesAnOperation));
      known = mMapOperations.emplace(map.getObjGen(), counted).first;
    }
    operations = std::min(operations + known->second, kMostCounted);
  }
  if (fonts.isIndirect()) mFontsOperations[fonts.getObjGen()] = operations;
  return operations;
}

void DrawnImages::glyph(QPDFObjectHandle procedure) {
  if (procedure.isIndirect()) mGlyphs.insert(procedure.getObjGen());
}

void DrawnImages::shows(unsigned char const*, std::size_t length, bool) { mBytesToShow += double(length); }

// The strings before a text operator (those of TJ's array too) are what it shows.
void DrawnImages::operates(std::string_view op, std::string const&) {
  if (mCurrent != nullptr && (op == "Tj" || op == "TJ" || op == "'" || op == "\""))
    mCurrent->glyphsShown = std::min(mCurrent->glyphsShown + mBytesToShow, kMostCounted);
  mBytesToShow = 0;
}

// Fonts draw no images (a Type 3 font's glyphs are read as streams of their own); a shading
// counts for the patches of its mesh.
void DrawnImages::names(Resource kind, std::string const& name) {
  if (mCurrent == nullptr || kind == Resource::Font) return;
  if (!name.empty()) {
    Key key(kind, name);
    auto const found = mCurrent->named.find(key);
    if (found != mCurrent->named.end()) {
      found->second += 1;
      return;
    }
    if (mNamesKept < kMostNamesKept) {
      mCurrent->named.emplace(std::move(key), 1.0);
      ++mNamesKept;
      return;
    }
  }
  mCurrent->unnamed[kindOf(kind)] += 1;
}

void DrawnImages::paints() {
  if (mCurrent != nullptr) mCurrent->operations += 1;
}

void DrawnImages::image(double width, double height, bool inlined) {
  if (inlined && mCurrent != nullptr && width > 0 && height > 0)
    mCurrent->inlinePixels += std::max(width * height, double(kLeastPixelsADrawing));
}

void DrawnImages::follows(Resource kind, std::string const& name, QPDFObjectHandle stream) {
  if (!stream.isIndirect()) return;
  mByName[Key(kind, name)].insert(stream.getObjGen());
  if (stream.getDict().hasKey("/ShadingType")) {
    if (mMeshOperations.count(stream.getObjGen()) == 0) {
      CappedSink patches(kMaxDrawnMeshBytes, false);
      double const bytes = pipeBounded(stream, patches, qpdf_dl_generalized) ? double(patches.count()) : kEndless;
      mMeshOperations[stream.getObjGen()] = bytes / kMeshPatchBytes * double(kOperationsAMeshPatch);
    }
    return;
  }
  // A form that a graphics state (its own, or a shading pattern's) names is a soft mask's group.
  if (kind != Resource::XObject && isName(stream.getDict().getKey("/Subtype"), "/Form")) mMaskGroups.insert(stream.getObjGen());
  if (kind != Resource::XObject || !isName(stream.getDict().getKey("/Subtype"), "/Image")) return;
  double pixels = 0;
  // However small, each drawing costs the renderer and the drawing library an image of their own.
  for (auto const& [width, height] : imagePartSizes(stream))
    if (width > 0 && height > 0) pixels += std::max(width * height, double(kLeastPixelsADrawing));
  mImagePixels[stream.getObjGen()] = pixels;
}

// The pixels one drawing of each stream draws, reckoned depth first on lists of its own (a
// chain of forms is as long as the page allows), each stream once.
struct DrawnImages::Reckoning {
  DrawnImages const& of;
  bool operations;  // what is reckoned: painting operations (an image holds none), or pixels
  std::map<QPDFObjGen, double> perDrawing;  // of the streams reckoned
  std::set<QPDFObjGen> onPath;
  std::map<Key, double> perName;  // a name's streams and images together
  std::array<double, kKinds> costliest{};
  std::array<bool, kKinds> costliestKnown{};
  std::uint64_t steps = 0;
  double costliestGlyph = 0;
  bool costliestGlyphKnown = false;  // the glyphs are reckoned first

  bool counted(QPDFObjGen stream) const { return perDrawing.count(stream) > 0 || of.mStreams.count(stream) == 0; }

  double value(QPDFObjGen target) const {
    auto const image = of.mImagePixels.find(target);
    if (image != of.mImagePixels.end()) return operations ? 0 : image->second;
    auto const mesh = of.mMeshOperations.find(target);
    if (mesh != of.mMeshOperations.end()) return operations ? mesh->second : 0;
    auto const stream = perDrawing.find(target);
    return stream == perDrawing.end() ? 0 : stream->second;  // a stream never read draws nothing
  }

  // The streams a stream's drawing needs reckoned first; false past the steps allowed.
  bool dependencies(Drawn const& drawn, std::vector<QPDFObjGen>& out) {
    auto const add = [&](std::set<QPDFObjGen> const& targets) {
      steps += targets.size();
      for (QPDFObjGen const& target : targets)
        if (!counted(target)) out.push_back(target);
    };
    for (auto const& named : drawn.named) {
      if (perName.count(named.first) > 0) continue;
      auto const targets = of.mByName.find(named.first);
      if (targets != of.mByName.end()) add(targets->second);
    }
    for (std::size_t kind = 0; kind < kKinds; ++kind)
      if (drawn.unnamed[kind] > 0 && !costliestKnown[kind])
        for (auto const& [key, targets] : of.mByName)
          if (kindOf(key.first) == kind) add(targets);
    return steps <= kMostSteps;
  }

  double nameValue(Key const& key) {
    auto const known = perName.find(key);
    if (known != perName.end()) return known->second;
    double sum = 0;
    auto const targets = of.mByName.find(key);
    if (targets != of.mByName.end())
      for (QPDFObjGen const& target : targets->second) {
        sum += value(target);
        if (!operations && key.first != Resource::XObject && of.mMaskGroups.count(target) > 0) sum += of.mPagePixels;
      }
    return perName[key] = std::min(sum, kMostCounted);
  }

  double costliestOf(std::size_t kind) {
    if (!costliestKnown[kind]) {
      for (auto const& [key, targets] : of.mByName)
        if (kindOf(key.first) == kind)
          for (QPDFObjGen const& target : targets) costliest[kind] = std::max(costliest[kind], value(target));
      costliestKnown[kind] = true;
    }
    return costliest[kind];
  }

  double drawingOf(Drawn const& drawn) {
    // Each byte a text operator shows is a glyph the renderer and the drawing library draw, which
    // costs as much as a fill of its own whatever its font (a Type 3 glyph drawn once is reused).
    double pixels = operations ? drawn.operations + drawn.glyphsShown : drawn.inlinePixels;
    // A glyph that shows text (which the Type 3 check refuses) is endless.
    if (!operations && drawn.glyphsShown > 0) pixels += costliestGlyphKnown ? drawn.glyphsShown * costliestGlyph : kEndless;
    for (auto const& [key, times] : drawn.named) pixels += times * nameValue(key);
    for (std::size_t kind = 0; kind < kKinds; ++kind)
      if (drawn.unnamed[kind] > 0) pixels += drawn.unnamed[kind] * costliestOf(kind);
    return std::min(pixels, kMostCounted);
  }

  // False for a cycle or past the steps allowed.
  bool reckon(QPDFObjGen root) {
    struct Frame {
      QPDFObjGen stream;
      std::vector<QPDFObjGen> needs;
      std::size_t next = 0;
    };
    std::vector<Frame> path;
    auto const enter = [&](QPDFObjGen stream) {
      if (counted(stream)) return true;
      if (!onPath.insert(stream).second) return false;
      path.push_back(Frame{stream, {}, 0});
      return dependencies(of.mStreams.at(stream), path.back().needs);
    };
    if (!enter(root)) return false;
    while (!path.empty()) {
      Frame& frame = path.back();
      if (frame.next < frame.needs.size()) {
        QPDFObjGen const next = frame.needs[frame.next++];
        if (!enter(next)) return false;
        continue;
      }
      perDrawing[frame.stream] = drawingOf(of.mStreams.at(frame.stream));
      onPath.erase(frame.stream);
      path.pop_back();
    }
    return true;
  }
};

// Every stream read that no name draws is drawn once (a glyph procedure, an annotation's
// appearance), and the page's parts as often as its contents name them.
double DrawnImages::total(bool operations) const {
  std::map<QPDFObjGen, double> roots = mPageParts;
  std::set<QPDFObjGen> named;
  for (auto const& entry : mByName) named.insert(entry.second.begin(), entry.second.end());
  for (auto const& entry : mStreams)
    if (named.count(entry.first) == 0) roots.emplace(entry.first, 1.0);
  Reckoning reckoning{*this, operations, {}, {}, {}, {}, {}, 0, 0, false};
  double pixels = operations ? mPageFontsOperations : 0;
  for (QPDFObjGen const& glyph : mGlyphs) {
    if (!reckoning.reckon(glyph)) return kEndless;
    reckoning.costliestGlyph = std::max(reckoning.costliestGlyph, reckoning.value(glyph));
  }
  reckoning.costliestGlyphKnown = true;
  for (auto const& [root, times] : roots) {
    if (!reckoning.reckon(root)) return kEndless;
    pixels = std::min(pixels + times * reckoning.value(root), kMostCounted);
  }
  return pixels;
}

}  // namespace zkplatform
