#include "zkplatform/quartz_threads.h"

#include <cairo.h>

#include <cstdint>

#include "box_raster.h"
#include "canvas_engine.h"
#include "workers.h"

namespace zkplatform {
namespace {

// The drawing library's compositor keeps its last routines found in thread-local storage:
// one pixel laid over another with a picture as the source makes it.
void makeCompositorData() {
  std::uint32_t from = 0x80808080u;
  std::uint32_t to = 0;
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&from), CAIRO_FORMAT_ARGB32, 1, 1, 4);
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&to), CAIRO_FORMAT_ARGB32, 1, 1, 4);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_surface(cr, source, 0.0, 0.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
}

void makeDrawingData() {
  makeCompositorData();
  makeFontFaceScratch();
  makeGlyphScratch();
  detail::makeSlantedScratch();
}

}  // namespace

void startDrawingThreads() { detail::startKeptThreads(&makeDrawingData); }

void prepareDrawingThread() {
  thread_local bool prepared = false;
  if (!prepared) {
    detail::makeThreadScratch();
    makeDrawingData();
    prepared = true;
  }
  detail::awaitKeptThreads();
}

}  // namespace zkplatform
