/*
 * Opens font files with FreeType, builds a HarfBuzz font on each face, and keeps the pair under
 * its path and index. A failed opening is kept as an entry without a face, so later requests get
 * null without touching the file again. Entries are never erased and map nodes do not move, so
 * returned pointers last as long as the cache.
 */
#include "facecache.h"

#include <hb-ft.h>

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "postscriptfont.h"

namespace zkplatform::detail {

namespace {

class FaceCache {
 public:
  ~FaceCache() {
    // HarfBuzz fonts go before the FreeType faces they use, and the library goes last because it
    // owns the faces.
    for (auto& [key, face] : mFaces) {
      if (face.hb) hb_font_destroy(face.hb);
      if (face.ft) FT_Done_Face(face.ft);
    }
    if (mLibrary) FT_Done_FreeType(mLibrary);
  }

  const OpenFace* get(const std::string& file, int index) {
    // Every text measured or drawn asks: a face already open is found without a copy of its path.
    auto found = mFaces.find(std::pair<std::string_view, int>(file, index));
    if (found == mFaces.end()) found = mFaces.emplace(std::make_pair(file, index), open(file, index)).first;
    return found->second.ft ? &found->second : nullptr;
  }

 private:
  OpenFace open(const std::string& file, int index) {
    OpenFace face;
    if (!mLibrary && FT_Init_FreeType(&mLibrary) != 0) {
      mLibrary = nullptr;
      return face;
    }
    if (file.empty() || index < 0 || FT_New_Face(mLibrary, file.c_str(), index, &face.ft) != 0) {
      face.ft = nullptr;
      return face;
    }
    // Bitmap-only faces are refused, and so is a zero em size, which pointsPerUnit would divide
    // by.
    if (!FT_IS_SCALABLE(face.ft) || face.ft->units_per_EM == 0) {
      FT_Done_Face(face.ft);
      face.ft = nullptr;
      return face;
    }
    face.unitsPerEm = face.ft->units_per_EM;
    hb_face_t* hbFace = hb_ft_face_create_referenced(face.ft);
    if (FT_IS_SFNT(face.ft)) {
      face.hb = hb_font_create(hbFace);
    } else {
      face.hb = createPostScriptFont(face.ft, hbFace, file);
    }
    hb_face_destroy(hbFace);
    int upem = static_cast<int>(face.ft->units_per_EM);
    hb_font_set_scale(face.hb, upem, upem);
    // The upper 16 bits of the index count named instances from 1, with 0 for none, while HarfBuzz
    // counts from 0: index 0x20000 selects instance 1 of face 0.
    if ((index >> 16) > 0) hb_font_set_var_named_instance(face.hb, (index >> 16) - 1);
    return face;
  }

  // Orders keys by path, then index, whether the path is held or only viewed.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      int order = std::string_view(a.first).compare(std::string_view(b.first));
      return order != 0 ? order < 0 : a.second < b.second;
    }
  };

  FT_Library mLibrary = nullptr;
  std::map<std::pair<std::string, int>, OpenFace, KeyLess> mFaces;
};

FaceCache& cache() {
  static FaceCache instance;
  return instance;
}

}  // namespace

const OpenFace* openFace(const std::string& file, int index) { return cache().get(file, index); }

}  // namespace zkplatform::detail
