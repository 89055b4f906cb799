// The library's font faces, opened once per font file, face index and emboldening.
#include "canvas_engine.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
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
    auto key = std::make_tuple(file, index, emboldened);
    auto found = mFaces.find(key);
    if (found == mFaces.end()) found = mFaces.emplace(key, open(file, index, emboldened)).first;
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

  std::mutex mMutex;
  std::map<std::tuple<std::string, int, bool>, cairo_font_face_t*> mFaces;
};

}  // namespace

cairo_font_face_t* cachedFontFace(std::string const& file, int faceIndex, bool emboldened) {
  static FontFaceCache cache;
  return cache.get(file, faceIndex, emboldened);
}

}  // namespace zkplatform
