// The pixels of the images a page draws, and its painting operations, counted for every drawing: the renderer decodes an
// image anew each time a stream draws it, and a form (a tiling pattern, a soft mask's group)
// each time a stream draws it, so an image that a form draws 30 times, in a form drawn 30
// times, is decoded 900 times. Cairo writes every drawing of an image as an image of its own,
// under a name of its own, so that a page cairo wrote draws each of its images once.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "pdf_content_walk.h"

namespace zkplatform {

// A visitor of the page's content walk (see ContentWalk). A name that an operator gives is
// looked up in every dictionary of resources the page draws with, as Type3Glyphs looks it up:
// each stream of that name counts, which counts a name that two dictionaries give to two
// streams twice, and never less than the renderer draws.
class DrawnImages : public ContentVisitor {
public:
  // The page whose content the walk reads first: a part of it counts as often as the page's
  // contents name it.
  explicit DrawnImages(QPDFObjectHandle page);

  void content(QPDFObjectHandle stream) override;
  void names(Resource kind, std::string const& name) override;
  void image(double width, double height, bool inlined) override;
  void follows(Resource kind, std::string const& name, QPDFObjectHandle stream) override;
  void glyph(QPDFObjectHandle procedure) override;
  void shows(unsigned char const* bytes, std::size_t length, bool begins) override;
  void operates(std::string_view op, std::string const& name) override;

  // The pixels of every drawing of every image (with its soft mask and its mask), each part at
  // least kLeastPixelsADrawing, those of the page for every use of a soft mask (the renderer
  // draws its group into a mask of the page's size each time a graphics state sets it), and for
  // each byte a text operator shows (a Type 3 font's code is
  // one) those of the costliest Type 3 glyph, its inline masks as the renderer decodes them at
  // every glyph; infinite for streams that draw one another in a cycle, which cairo never
  // writes, or past the work this reckoning may take.
  double pixels() const { return total(false); }
  // The painting operations of every drawing of every stream (see ContentVisitor::paints), every
  // byte its text operators show, and the maps of codes to text of the fonts in its resources
  // (the renderer reads each font of the resources anew at every drawing of the stream), each
  // kMappedCodesAnOperation of a map's codes an operation (see toUnicodeCost), a map past
  // kMostMappedCodes or one not followed endless; reckoned as the pixels are.
  double operations() const { return total(true); }
  void paints() override;

private:
  using Key = std::pair<Resource, std::string>;
  static constexpr std::size_t kKinds = 5;
  struct Drawn {
    std::map<Key, double> named;  // how often each name is drawn
    // Drawings by a name not kept (one too long, or past the names kept), each counted as the
    // costliest stream or image of its kind.
    std::array<double, kKinds> unnamed{};
    double inlinePixels = 0;
    double glyphsShown = 0;  // bytes of the strings its text operators show
    double operations = 0;  // of its own
  };
  double total(bool operations) const;
  double fontsOperations(QPDFObjectHandle resources);
  struct Reckoning;

  std::map<QPDFObjGen, Drawn> mStreams;
  Drawn* mCurrent = nullptr;
  std::map<QPDFObjGen, double> mPageParts;
  std::map<Key, std::set<QPDFObjGen>> mByName;  // the streams and images each name may draw
  std::map<QPDFObjGen, double> mImagePixels;
  std::map<QPDFObjGen, double> mMeshOperations;  // of each drawing of a mesh's patches
  std::size_t mNamesKept = 0;
  std::set<QPDFObjGen> mGlyphs;
  double mBytesToShow = 0;  // of the strings since the last operator
  // A soft mask's group, drawn into a mask of its own as large as the page for each graphics
  // state that sets it.
  std::set<QPDFObjGen> mMaskGroups;
  double mPagePixels = 0;
  std::map<QPDFObjGen, double> mMapOperations;  // of each font's map of codes to text
  std::map<QPDFObjGen, double> mFontsOperations;  // of each dictionary of fonts
  double mPageFontsOperations = 0;
};

}  // namespace zkplatform
