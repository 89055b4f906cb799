/*
 * Renders a page through poppler into an in-memory cairo surface, then copies its rows out once
 * drawing has succeeded.
 */
#include "pdf_picture_pixels.h"

#include <cairo.h>

#include <cstring>
#include <new>

namespace zkplatform {

PdfPageOutcome drawPagePixels(PopplerPage* page, double width, double height, int pixelWidth, int pixelHeight,
                              std::vector<std::uint8_t>& out) {
  out.clear();
  // Negated comparisons refuse a NaN size too, before it is divided by.
  if (pixelWidth < 1 || pixelHeight < 1 || !(width > 0.0) || !(height > 0.0)) return kPdfPageDamaged;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  PdfPageOutcome drawn = pdfPageOutcomeOf(cairo_surface_status(surface));
  // Even for a failed surface cairo returns a context, so both are released on one path.
  cairo_t* cr = cairo_create(surface);
  if (drawn == kPdfPageDrawn) {
    drawn = drawnUnderTry(cr, [&] {
      // Each axis scales separately: 200 points into 100 pixels gives 0.5.
      cairo_scale(cr, pixelWidth / width, pixelHeight / height);
      cairo_rectangle(cr, 0.0, 0.0, width, height);
      cairo_clip(cr);
      poppler_page_render(page, cr);
    });
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // A failed resize is caught here so that the surface is still destroyed.
  try {
    if (drawn == kPdfPageDrawn) {
      std::size_t const rowBytes = std::size_t(pixelWidth) * 4;
      std::size_t const stride = std::size_t(cairo_image_surface_get_stride(surface));
      unsigned char const* rows = cairo_image_surface_get_data(surface);
      out.resize(rowBytes * std::size_t(pixelHeight));
      // Copied row by row because cairo chooses the stride, which may exceed rowBytes.
      for (std::size_t y = 0; y < std::size_t(pixelHeight); ++y)
        std::memcpy(out.data() + y * rowBytes, rows + y * stride, rowBytes);
    }
  } catch (std::bad_alloc const&) {
    out.clear();
    drawn = kPdfPageNoMemory;
  }
  cairo_surface_destroy(surface);
  return drawn;
}

}  // namespace zkplatform
