// The library's font faces, opened once per font file, face index and emboldening.
#include "canvas_engine.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <string_view>
#include <tuple>

namespace zkplatform {
namespace {

cairo_user_data_key_t const kFaceOwnerKey{};

void closeFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

class FontFaceCache {
 public:
  ~FontFaceCache() {
    // The library may keep a face a little longer in its own caches; it closes the FreeType
    // face through the user data once it lets go.
    for (auto& [key, face] : mFaces)
      if (face != nullptr) cairo_font_face_destroy(face);
  }

  cairo_font_face_t* get(std::string const& file, int index, bool emboldened) {
    std::lock_guard<std::mutex> lock(mMutex);
    // Every run of glyphs asks: a face already open is found without a copy of its path.
    auto found = mFaces.find(std::make_tuple(std::string_view(file), index, emboldened));
    if (found == mFaces.end())
      found = mFaces.emplace(std::make_tuple(file, index, emboldened), open(file, index, emboldened)).first;
    return found->second;
  }

 private:
  // An emboldened face gets a FreeType face of its own: the library shares one face object
  // per FreeType face and load flags, so emboldening a shared one would embolden both.
  static cairo_font_face_t* open(std::string const& file, int index, bool emboldened) {
    FT_Library library = sharedLibrary();
    FT_Face ft = nullptr;
    if (library == nullptr || file.empty() || index < 0 || FT_New_Face(library, file.c_str(), index, &ft) != 0)
      return nullptr;
    if (!FT_IS_SCALABLE(ft)) {
      FT_Done_Face(ft);
      return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face, &kFaceOwnerKey, ft, closeFace) != CAIRO_STATUS_SUCCESS) {
      cairo_font_face_destroy(face);
      FT_Done_Face(ft);
      return nullptr;
    }
    if (emboldened) cairo_ft_font_face_set_synthesize(face, CAIRO_FT_SYNTHESIZE_BOLD);
    return face;
  }

  // Never released: faces the library still holds at exit refer to it.
  static FT_Library sharedLibrary() {
    static FT_Library library = [] {
      FT_Library made = nullptr;
      return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
  }

  // Orders keys by path, index and emboldening, whether the path is held or only viewed.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(A const& a, B const& b) const {
      int const order = std::string_view(std::get<0>(a)).compare(std::string_view(std::get<0>(b)));
      if (order != 0) return order < 0;
      return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
    }
  };

  std::mutex mMutex;
  std::map<std::tuple<std::string, int, bool>, cairo_font_face_t*, KeyLess> mFaces;
};

// A chart's texts come in one face after another: the face found last is asked first.
struct LastFace {
  std::string file;
  int index = -1;
  bool emboldened = false;
  cairo_font_face_t* face = nullptr;
};

LastFace& lastFace() {
  thread_local LastFace last;
  return last;
}

}  // namespace

void makeFontFaceScratch() { lastFace(); }

cairo_font_face_t* cachedFontFace(std::string const& file, int faceIndex, bool emboldened) {
  static FontFaceCache cache;
  LastFace& last = lastFace();
  if (last.face != nullptr && last.index == faceIndex && last.emboldened == emboldened && last.file == file)
    return last.face;
  cairo_font_face_t* face = cache.get(file, faceIndex, emboldened);
  if (face != nullptr) last = LastFace{file, faceIndex, emboldened, face};
  return face;
}

}  // namespace zkplatform
