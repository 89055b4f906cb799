#include <zkplatform/quartz_recording.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include <zkplatform/quartz_pdf.h>

#include <cairo-tee.h>

#include "canvas_engine.h"
#include "workers.h"
#include "no_throw.h"
#include "pdf_encrypt.h"
#include "pdf_logwriter.h"
#include "pixel_order.h"

namespace zkplatform {

struct DrawRecording::Content {
  cairo_surface_t* surface = nullptr;  // y down, origin top left, units of points; null when kept as pixels
  // The same for the bitmaps, where it differs: PDF pages as the worker's pixels (null for none).
  cairo_surface_t* pixelSurface = nullptr;
  std::unique_ptr<PdfOpLog> log;       // null unless the whole drawing is in it
  std::vector<std::uint8_t> pixels;    // without a surface: the page, one pixel a point, RGBA as render gives it
  bool libraryOrder = false;           // the pixels are still in the library's order
  std::mutex writing;                  // the log's runs are put into its content when it is first written
  KeptAlive kept;                      // outlives the surface (members end after the destructor's body)
  std::mutex ordering;
  Content() = default;
  Content(Content const&) = delete;
  Content& operator=(Content const&) = delete;
  ~Content() {
    if (surface != nullptr) cairo_surface_destroy(surface);
    if (pixelSurface != nullptr) cairo_surface_destroy(pixelSurface);
  }
  // What a bitmap is rendered from.
  cairo_surface_t* bitmapSurface() const { return pixelSurface != nullptr ? pixelSurface : surface; }
  // The library's recording or pixels to draw from: a drawing kept for its document has
  // neither, nor has one whose pixels are lent.
  bool drawable() const { return surface != nullptr || !pixels.empty(); }
  // Reordered once, on the first call that needs RGBA: a page whose only reader takes the
  // library's order (the highest-quality JPEG) is never reordered.
  void inRgbaOrder(std::size_t width) {
    std::lock_guard<std::mutex> lock(ordering);
    if (!libraryOrder || pixels.empty()) return;  // empty: lent, and still in the library's order
    std::size_t const rowBytes = width * 4;
    nativeToRgba(pixels.data(), rowBytes, pixels.data(), rowBytes, width, pixels.size() / rowBytes);
    libraryOrder = false;
  }
};

namespace {

// The library's largest image side.
constexpr std::size_t kMaxSide = 32767;

bool usableSize(double width, double height) {
  return std::isfinite(width) && std::isfinite(height) && width > 0.0 && height > 0.0;
}

cairo_surface_t* newRecordingSurface(double width, double height) {
  cairo_rectangle_t const extents{0.0, 0.0, width, height};
  cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

struct Registry {
  std::mutex lock;
  std::map<std::vector<std::uint8_t> const*, std::shared_ptr<DrawRecording>> entries;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Ends a render into the buffer behind surface: the ground, then the layer's pixel order.
int finishRender(cairo_surface_t* surface, cairo_t* cr, bool overWhite, std::uint8_t* buffer, std::size_t width,
                 std::size_t height, std::size_t bytesPerRow) {
  // White goes behind the drawing afterwards: the same picture as drawing over white, while
  // the drawing is replayed onto a clear picture, which needs no intermediate copy.
  if (overWhite) {
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
  }
  cairo_status_t const status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) return status == CAIRO_STATUS_NO_MEMORY ? kDrawMemoryFull : kDrawLibraryError;
  nativeToRgba(buffer, bytesPerRow, buffer, bytesPerRow, width, height);
  return kDrawOK;
}

}  // namespace

DrawRecording::DrawRecording(std::unique_ptr<Content> content, double width, double height)
    : mContent(std::move(content)), mWidth(width), mHeight(height) {}

DrawRecording::~DrawRecording() = default;

int DrawRecording::writePdf(PdfDocumentInfo const& info, std::vector<std::uint8_t>& out, bool only) const {
  out.clear();
  try {
    if (mContent->log) {
      std::unique_lock<std::mutex> lock(mContent->writing);
      int status = writeLoggedPdf(*mContent->log, mWidth, mHeight, info, out, only);
      lock.unlock();
      if (status == kDrawOK && pdfNeedsEncryption(info)) status = encryptPdf(out, info);
      if (status == kDrawOK) return status;
      out.clear();
      // A face that cannot be embedded here may still be drawn by the library (a drawing
      // kept as pixels, whose faces were found embeddable, then as its pixels).
      if (status != kDrawLibraryError) return status;
    }
    // A drawing kept for its document alone has nothing else to write it from.
    if (!mContent->drawable()) return kDrawStateError;
    DrawRect const box{0.0, 0.0, mWidth, mHeight};
    std::vector<std::uint8_t> bytes;
    auto canvas = PdfCanvas::createForSink(
        [&bytes](std::uint8_t const* data, std::size_t count) { bytes.assign(data, data + count); }, box, info);
    if (!canvas) return kDrawMemoryFull;
    canvas->beginPage();
    canvas->drawRecording(*this, box);
    int const status = canvas->close();
    if (status == kDrawOK) out.swap(bytes);
    return status;
  } catch (std::exception const&) {
    out.clear();
    return kDrawMemoryFull;
  }
}

int DrawRecording::render(std::uint8_t* buffer, std::size_t width, std::size_t height, std::size_t bytesPerRow,
                          bool overWhite) const {
  if (buffer == nullptr || width == 0 || height == 0 || bytesPerRow / 4 < width || bytesPerRow % 4 != 0 ||
      width > kMaxSide || height > kMaxSide)
    return kDrawParamError;
  if (mContent->surface == nullptr) return renderPixels(buffer, width, height, bytesPerRow, overWhite);
  // Drawn straight into the caller's buffer in the library's pixel order, then reordered in
  // place: no second picture is made.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(buffer, CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                                 static_cast<int>(height), static_cast<int>(bytesPerRow));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return kDrawParamError;
  }
  cairo_t* cr = cairo_create(surface);
  // Clearing is needed even over a buffer already zero: the library takes a much faster way
  // to replay onto a surface it has cleared itself (without it a 640 x 480 chart took about
  // 20 ms more).
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_save(cr);
  cairo_scale(cr, static_cast<double>(width) / mWidth, static_cast<double>(height) / mHeight);
  cairo_rectangle(cr, 0.0, 0.0, mWidth, mHeight);
  cairo_clip(cr);
  cairo_set_source_surface(cr, mContent->bitmapSurface(), 0.0, 0.0);
  cairo_paint(cr);
  cairo_restore(cr);
  return finishRender(surface, cr, overWhite, buffer, width, height, bytesPerRow);
}

int DrawRecording::renderPixels(std::uint8_t* buffer, std::size_t width, std::size_t height, std::size_t bytesPerRow,
                                bool overWhite) const {
  std::size_t const rowBytes = width * 4;
  if (width != static_cast<std::size_t>(mWidth) || height != static_cast<std::size_t>(mHeight) ||
      mContent->pixels.size() != rowBytes * height)
    return kDrawParamError;
  mContent->inRgbaOrder(width);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = buffer + y * bytesPerRow;
    std::memcpy(row, mContent->pixels.data() + y * rowBytes, rowBytes);
    // White behind premultiplied pixels adds what their alpha leaves uncovered to each
    // component, exactly as the library composes white behind a picture.
    if (overWhite)
      for (std::uint8_t* p = row; p < row + rowBytes; p += 4) {
        std::uint8_t const uncovered = static_cast<std::uint8_t>(255 - p[3]);
        p[0] = static_cast<std::uint8_t>(p[0] + uncovered);
        p[1] = static_cast<std::uint8_t>(p[1] + uncovered);
        p[2] = static_cast<std::uint8_t>(p[2] + uncovered);
        p[3] = 255;
      }
  }
  return kDrawOK;
}

std::shared_ptr<DrawRecording> DrawRecording::fromPixels(std::uint8_t const* rgba, std::size_t width,
                                                         std::size_t height, std::size_t bytesPerRow) {
  return nullOnFailure([&]() -> std::shared_ptr<DrawRecording> {
    if (rgba == nullptr || width == 0 || height == 0 || bytesPerRow / 4 < width) return nullptr;
    cairo_surface_t* image = makeImageSurface(rgba, width, height, bytesPerRow);
    if (image == nullptr) return nullptr;
    auto content = std::make_unique<Content>();
    content->surface = newRecordingSurface(static_cast<double>(width), static_cast<double>(height));
    if (content->surface == nullptr) {
      cairo_surface_destroy(image);
      return nullptr;
    }
    cairo_t* cr = cairo_create(content->surface);
    cairo_set_source_surface(cr, image, 0.0, 0.0);
    cairo_paint(cr);
    cairo_status_t const status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(image);  // the recording keeps its own reference
    if (status != CAIRO_STATUS_SUCCESS) return nullptr;
    return std::shared_ptr<DrawRecording>(
        new DrawRecording(std::move(content), static_cast<double>(width), static_cast<double>(height)));
  });
}

std::vector<std::uint8_t> DrawRecording::releasePixels(std::shared_ptr<DrawRecording> recording) {
  std::vector<std::uint8_t> pixels;
  if (recording && recording.use_count() == 1) pixels.swap(recording->mContent->pixels);
  return pixels;
}

bool DrawRecording::lendPixels(std::vector<std::uint8_t>& to, std::size_t width, std::size_t height,
                               bool* libraryOrder) {
  if (mContent->surface != nullptr || width != static_cast<std::size_t>(mWidth) ||
      height != static_cast<std::size_t>(mHeight) || mContent->pixels.size() != width * height * 4)
    return false;
  // Blue, green, red, alpha bytes only where the library's words are little-endian.
  if (libraryOrder == nullptr || std::endian::native != std::endian::little) mContent->inRgbaOrder(width);
  if (libraryOrder != nullptr) *libraryOrder = mContent->libraryOrder;
  to.swap(mContent->pixels);
  return true;
}

void DrawRecording::takeBackPixels(std::vector<std::uint8_t>& from) { mContent->pixels.swap(from); }

void DrawRecording::remember(std::vector<std::uint8_t> const* pdf, std::shared_ptr<DrawRecording> recording) {
  if (pdf == nullptr) return;
  Registry& r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  try {
    if (recording)
      r.entries[pdf] = std::move(recording);
    else
      r.entries.erase(pdf);
  } catch (std::exception const&) {
    // Without the entry the bytes are rendered the long way.
  }
}

std::shared_ptr<DrawRecording> DrawRecording::find(std::vector<std::uint8_t> const* pdf) {
  Registry& r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto const it = r.entries.find(pdf);
  return it == r.entries.end() ? nullptr : it->second;
}

void DrawRecording::forget(std::vector<std::uint8_t> const* pdf) { remember(pdf, nullptr); }

RecordingCanvas::RecordingCanvas(double width, double height) : mWidth(width), mHeight(height) {}

RecordingTracks::~RecordingTracks() {
  for (cairo_surface_t* s : {tee, vectors, pixels})
    if (s != nullptr) cairo_surface_destroy(s);
}

void RecordingTracks::reach(bool toVectors, bool toPixels) {
  if (toPixels != pixelsReached) {
    if (toPixels) cairo_tee_surface_add(tee, pixels);
    else cairo_tee_surface_remove(tee, pixels);
    pixelsReached = toPixels;
  }
  if (toVectors != vectorsReached) {
    if (toVectors) cairo_tee_surface_add(tee, vectors);
    else cairo_tee_surface_remove(tee, vectors);
    vectorsReached = toVectors;
  }
}

void RecordingTracks::onlyVectors() {
  if (pixels == nullptr && pixelsPerUnit > 0.0) {
    // The bitmaps' recording begins as the document's so far (a snapshot the library takes of it).
    cairo_rectangle_t extents{};
    cairo_recording_surface_get_extents(vectors, &extents);
    cairo_surface_t* made = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(made);
    cairo_set_source_surface(cr, vectors, 0.0, 0.0);
    cairo_paint(cr);
    cairo_status_t const status = cairo_status(cr);
    cairo_destroy(cr);
    if (status == CAIRO_STATUS_SUCCESS && cairo_surface_status(made) == CAIRO_STATUS_SUCCESS) {
      pixels = made;
    } else {
      cairo_surface_destroy(made);
      pixelsPerUnit = 0.0;  // drawn from the document's recording, as without a scale
    }
  }
  if (pixels != nullptr) reach(true, false);
}

bool RecordingTracks::onlyPixels() {
  if (pixels == nullptr) return false;
  reach(false, true);
  return true;
}

void RecordingTracks::both() {
  if (pixels != nullptr) reach(true, true);
}

std::unique_ptr<RecordingCanvas> RecordingCanvas::create(double width, double height, bool writesPdf,
                                                         double bitmapPixelsPerPoint) {
  return onRecording(width, height, true, writesPdf, bitmapPixelsPerPoint);
}

std::unique_ptr<RecordingCanvas> RecordingCanvas::createForDocument(double width, double height) {
  std::unique_ptr<RecordingCanvas> canvas = onRecording(width, height, false, true, 0.0);
  if (canvas) canvas->mForDocument = true;
  return canvas;
}

namespace {

// What a drawing kept for bitmaps too draws into: a tee of the library's, whose every operation
// reaches the recordings it is given (RecordingTracks), and whose own target is a window of the
// page's size onto a recording of no extent, which keeps nothing but gives the context the
// page's extents (for the groups and clips it makes). Null where the library failed.
cairo_surface_t* trackedSurface(RecordingTracks& tracks, double width, double height) {
  cairo_surface_t* none = newRecordingSurface(0.0, 0.0);
  if (none == nullptr) return nullptr;
  cairo_surface_t* window = cairo_surface_create_for_rectangle(none, 0.0, 0.0, width, height);
  cairo_surface_destroy(none);  // the window keeps it
  tracks.tee = cairo_tee_surface_create(window);
  cairo_surface_destroy(window);
  tracks.vectors = newRecordingSurface(width, height);
  if (tracks.vectors == nullptr || cairo_surface_status(tracks.tee) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_tee_surface_add(tracks.tee, tracks.vectors);
  if (cairo_surface_status(tracks.tee) != CAIRO_STATUS_SUCCESS) return nullptr;
  return cairo_surface_reference(tracks.tee);
}

}  // namespace

std::unique_ptr<RecordingCanvas> RecordingCanvas::onRecording(double width, double height, bool keepsShapes,
                                                              bool writesPdf, double bitmapPixelsPerPoint) {
  return nullOnFailure([&]() -> std::unique_ptr<RecordingCanvas> {
    if (!usableSize(width, height)) return nullptr;
    std::unique_ptr<RecordingCanvas> canvas(new RecordingCanvas(width, height));
    // A recording of no extent has the library's state and paths of one of the page, but every
    // shape falls outside it, and it keeps none.
    cairo_surface_t* surface = nullptr;
    bool const forBitmaps = keepsShapes && std::isfinite(bitmapPixelsPerPoint) && bitmapPixelsPerPoint > 0.0;
    if (forBitmaps && writesPdf) {
      canvas->mTracks = std::make_unique<RecordingTracks>();
      canvas->mTracks->pixelsPerUnit = bitmapPixelsPerPoint;
      surface = trackedSurface(*canvas->mTracks, width, height);
    } else {
      surface = keepsShapes ? newRecordingSurface(width, height) : newRecordingSurface(0.0, 0.0);
    }
    if (surface == nullptr) return nullptr;
    cairo_t* cr = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context keeps it
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      cairo_destroy(cr);
      return nullptr;
    }
    canvas->engine().vector = true;
    canvas->engine().reset(cr, DrawTransform{1, 0, 0, -1, 0, height});
    canvas->engine().tracks = canvas->mTracks.get();
    // No one reads its document: the bitmaps' recording is the only one.
    if (forBitmaps && !writesPdf) canvas->engine().pagePixelsPerUnit = bitmapPixelsPerPoint;
    if (writesPdf) {
      canvas->mLog = std::make_unique<PdfOpLog>();
      canvas->engine().log = canvas->mLog.get();
    }
    return canvas;
  });
}

namespace {

bool pixelPageSize(std::size_t width, std::size_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Cleared by the library, as a recording's render clears its picture first: the library then
// composes the first shapes the same way in both (a picture it has cleared itself counts as
// clear, which changes how it composes the first shape). Null where the library failed.
cairo_t* clearedContext(std::uint8_t* pixels, std::size_t width, std::size_t height) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      pixels, CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height), static_cast<int>(width * 4));
  cairo_t* cr = cairo_create(surface);
  cairo_surface_destroy(surface);  // the context keeps it
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    return nullptr;
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  return cr;
}

}  // namespace

struct ClearedPage::Work : detail::AsideWork {
  Work(std::vector<std::uint8_t>& storage, std::size_t w, std::size_t h) : width(w), height(h) {
    storage.resize(w * h * 4);
    pixels.swap(storage);
  }
  ~Work() override {
    if (cr != nullptr) cairo_destroy(cr);
  }
  void run() override { cr = clearedContext(pixels.data(), width, height); }
  // True when it had not begun: it never will.
  bool cancel() {
    if (!claim()) return false;
    markDone();
    return true;
  }
  // Its clear ended, or never to begin.
  void settle() {
    if (!cancel()) finish();
  }

  std::vector<std::uint8_t> pixels;
  std::size_t width, height;
  cairo_t* cr = nullptr;
};

ClearedPage::ClearedPage(std::shared_ptr<Work> work, std::size_t width, std::size_t height)
    : mWork(std::move(work)), mWidth(width), mHeight(height) {}

std::unique_ptr<ClearedPage> ClearedPage::start(std::vector<std::uint8_t>& pixels, std::size_t width,
                                                std::size_t height) {
  if (!pixelPageSize(width, height)) return nullptr;
  std::unique_ptr<ClearedPage> page;
  std::shared_ptr<Work> work;
  try {
    work = std::make_shared<Work>(pixels, width, height);  // pixels untouched where it throws
    page.reset(new ClearedPage(work, width, height));
  } catch (std::exception const&) {
    if (work) pixels.swap(work->pixels);
    return nullptr;
  }
  detail::runAside(work, std::min(detail::usableProcessors() - 1, 1u));
  return page;
}

ClearedPage::~ClearedPage() {
  if (mWork) mWork->settle();
}

std::vector<std::uint8_t> ClearedPage::release() {
  std::vector<std::uint8_t> pixels;
  if (!mWork) return pixels;
  mWork->settle();
  pixels.swap(mWork->pixels);
  mWork.reset();
  return pixels;
}

cairo_t* ClearedPage::take(std::vector<std::uint8_t>& pixels) {
  mWork->finish();
  pixels.swap(mWork->pixels);
  cairo_t* const cr = std::exchange(mWork->cr, nullptr);
  mWork.reset();
  return cr;
}

std::unique_ptr<RecordingCanvas> RecordingCanvas::createOnPixels(std::size_t width, std::size_t height,
                                                                 std::vector<std::uint8_t> pixels, std::size_t bands) {
  return nullOnFailure([&]() -> std::unique_ptr<RecordingCanvas> {
    if (!pixelPageSize(width, height)) return nullptr;
    std::unique_ptr<RecordingCanvas> canvas(new RecordingCanvas(double(width), double(height)));
    canvas->mPixels = std::move(pixels);
    canvas->mPixels.resize(width * height * 4);
    cairo_t* const cr = clearedContext(canvas->mPixels.data(), width, height);
    return cr ? onPixels(std::move(canvas), cr, bands) : nullptr;
  });
}

std::unique_ptr<RecordingCanvas> RecordingCanvas::createOnPixels(std::size_t width, std::size_t height,
                                                                 std::unique_ptr<ClearedPage> page, std::size_t bands) {
  if (!page || page->width() != width || page->height() != height)
    return createOnPixels(width, height, page ? page->release() : std::vector<std::uint8_t>(), bands);
  return nullOnFailure([&]() -> std::unique_ptr<RecordingCanvas> {
    std::unique_ptr<RecordingCanvas> canvas(new RecordingCanvas(double(width), double(height)));
    cairo_t* const cr = page->take(canvas->mPixels);
    return cr ? onPixels(std::move(canvas), cr, bands) : nullptr;
  });
}

std::unique_ptr<RecordingCanvas> RecordingCanvas::onPixels(std::unique_ptr<RecordingCanvas> canvas, cairo_t* cr,
                                                           std::size_t bands) {
  std::size_t const width = static_cast<std::size_t>(canvas->mWidth);
  std::size_t const height = static_cast<std::size_t>(canvas->mHeight);
  DrawTransform const base{1, 0, 0, -1, 0, double(height)};
  canvas->engine().vector = true;
  canvas->engine().reset(cr, base);
  canvas->mLog = std::make_unique<PdfOpLog>();
  canvas->engine().log = canvas->mLog.get();
  canvas->mBands = std::make_unique<PageBands>(canvas->mPixels.data(), width, height, bands);
  canvas->engine().bands = canvas->mBands.get();
  return canvas;
}

RecordingCanvas::~RecordingCanvas() = default;

std::shared_ptr<DrawRecording> RecordingCanvas::finish() {
  return nullOnFailure([&]() -> std::shared_ptr<DrawRecording> {
    if (mFinished) return nullptr;
    mFinished = true;
    cairo_t* cr = engine().cr;
    if (cr == nullptr) return nullptr;
    auto content = std::make_unique<DrawRecording::Content>();
    if (!mPixels.empty()) return finishOnPixels(std::move(content));
    if (mForDocument) return finishForDocument(std::move(content));
    if (mTracks) {
      content->surface = cairo_surface_reference(mTracks->vectors);
      if (mTracks->pixels != nullptr) content->pixelSurface = cairo_surface_reference(mTracks->pixels);
    } else {
      content->surface = cairo_surface_reference(cairo_get_target(cr));
    }
    engine().reset(nullptr, {});
    engine().tracks = nullptr;
    mTracks.reset();
    content->kept = std::move(engine().kept);
    engine().log = nullptr;
    if (mLog && mLog->complete()) {
      mLog->finish();
      content->log = std::move(mLog);
    }
    mLog.reset();
    if (cairo_surface_status(content->surface) != CAIRO_STATUS_SUCCESS ||
        (content->pixelSurface != nullptr && cairo_surface_status(content->pixelSurface) != CAIRO_STATUS_SUCCESS))
      return nullptr;
    return std::shared_ptr<DrawRecording>(new DrawRecording(std::move(content), mWidth, mHeight));
  });
}

void RecordingCanvas::pauseDrawing() {
  if (mBands) mBands->pause();
}

std::shared_ptr<DrawRecording> RecordingCanvas::finishOnPixels(std::unique_ptr<DrawRecording::Content> content) {
  cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(engine().cr));
  cairo_status_t const status = cairo_status(engine().cr);
  engine().reset(nullptr, {});
  engine().log = nullptr;
  engine().bands = nullptr;
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // Whatever the bands still draw goes into mPixels: they are stopped before it is let go of.
  std::unique_ptr<PageBands> bands = std::move(mBands);
  if (status != CAIRO_STATUS_SUCCESS) return nullptr;
  if (!logSaysThePage()) {
    bands.reset();
    std::vector<std::uint8_t>().swap(mPixels);
    return nullptr;
  }
  if (!bands->draw()) return nullptr;
  bands.reset();
  mLog->finish();
  content->log = std::move(mLog);
  content->pixels = std::move(mPixels);
  content->libraryOrder = true;
  return std::shared_ptr<DrawRecording>(new DrawRecording(std::move(content), mWidth, mHeight));
}

std::shared_ptr<DrawRecording> RecordingCanvas::finishForDocument(std::unique_ptr<DrawRecording::Content> content) {
  cairo_status_t const status = cairo_status(engine().cr);
  engine().reset(nullptr, {});
  engine().log = nullptr;
  if (status != CAIRO_STATUS_SUCCESS || !logSaysThePage()) return nullptr;
  mLog->finish();
  content->log = std::move(mLog);
  return std::shared_ptr<DrawRecording>(new DrawRecording(std::move(content), mWidth, mHeight));
}

bool RecordingCanvas::logSaysThePage() {
  if (mLog->complete() && pdfFacesEmbeddable(*mLog)) return true;
  mNeedsRecording = true;
  mLog.reset();
  return false;
}

namespace {

// Paints the source into the rectangle of the current user space (its top the max y).
void paintRecordingInto(cairo_t* cr, cairo_surface_t* source, DrawRecording const& recording, DrawRect const& rect) {
  cairo_save(cr);
  // The recording runs from the top left, y down; the rectangle's top is its max y.
  cairo_translate(cr, rect.x, rect.y + rect.height);
  cairo_scale(cr, rect.width / recording.width(), -rect.height / recording.height());
  cairo_rectangle(cr, 0.0, 0.0, recording.width(), recording.height());
  cairo_clip(cr);
  cairo_set_source_surface(cr, source, 0.0, 0.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawCanvas::drawRecording(DrawRecording const& recording, DrawRect const& rect) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw() || !std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
      !std::isfinite(rect.height) || rect.isEmpty())
    return;
  DrawRecording::Content const& content = *recording.mContent;
  if (!content.drawable()) return;
  std::size_t const pixelWidth = static_cast<std::size_t>(recording.width());
  if (content.surface == nullptr) recording.mContent->inRgbaOrder(pixelWidth);
  // Pixels take the recording of the bitmaps, a document the document's.
  bool const onPixels = cairo_surface_get_type(cairo_get_target(e.cr)) == CAIRO_SURFACE_TYPE_IMAGE;
  cairo_surface_t* source = content.surface != nullptr
                                ? cairo_surface_reference(onPixels ? content.bitmapSurface() : content.surface)
                                : makeImageSurface(content.pixels.data(), pixelWidth,
                                                   static_cast<std::size_t>(recording.height()), pixelWidth * 4);
  if (source == nullptr) return;
  keepAlive(e.kept, content.kept);
  PathKeeper keep(e.cr);
  if (e.tracks != nullptr && content.pixelSurface != nullptr) {
    e.tracks->onlyVectors();
    paintRecordingInto(e.cr, source, recording, rect);
    if (e.tracks->onlyPixels()) paintRecordingInto(e.cr, content.pixelSurface, recording, rect);
    e.tracks->both();
  } else {
    paintRecordingInto(e.cr, source, recording, rect);
  }
  cairo_surface_destroy(source);
}

}  // namespace zkplatform
