// A drawing kept as a recording: drawn once, then written as a one-page PDF document and
// rendered into any number of bitmaps, each straight from the recording. A bitmap made
// this way has the pixels the PDF document would render to, without writing the document
// and reading it back. Recordings can be found again by the PDF bytes made from them, so
// that whoever holds only those bytes renders from the recording too. A drawing of plain
// vector operations and text may instead be kept as its page's pixels and PDF operators
// alone (RecordingCanvas::createOnPixels): it renders at that one size only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <zkplatform/quartz_canvas.h>

struct _cairo;  // the library's context, for the layer's own use

namespace zkplatform {

struct PdfDocumentInfo;
class PdfOpLog;
class PageBands;
struct RecordingTracks;

class DrawRecording {
 public:
  ~DrawRecording();
  DrawRecording(DrawRecording const&) = delete;
  DrawRecording& operator=(DrawRecording const&) = delete;

  // The page: (0, 0, width, height) in points.
  double width() const { return mWidth; }
  double height() const { return mHeight; }

  // A one-page document of the page's size with the given information. kDrawOK, or a
  // status with out empty. A drawing of plain vector operations and text is written by the
  // layer itself; anything else goes through the library's PDF writer. The page's only
  // document (`only`) takes the page's content itself instead of a copy of it: a drawing
  // written so is not written by the layer again (a later document goes through the library).
  int writePdf(PdfDocumentInfo const& info, std::vector<std::uint8_t>& out, bool only = false) const;
  // The page scaled to width x height pixels into an RGBA buffer (alpha premultiplied and
  // last, rows from the top), over opaque white when asked, else over transparency. A
  // drawing kept as pixels renders only at their size (kDrawParamError at any other).
  int render(std::uint8_t* buffer, std::size_t width, std::size_t height, std::size_t bytesPerRow,
             bool overWhite) const;

  // Pixels drawn elsewhere (RGBA as above) as a page of their size in points; rendered back
  // at that size they come out unchanged. Null for an empty or short buffer.
  static std::shared_ptr<DrawRecording> fromPixels(std::uint8_t const* rgba, std::size_t width, std::size_t height,
                                                   std::size_t bytesPerRow);

  // The storage of a drawing kept as pixels, for the next drawing, when the caller held the
  // last reference to it (empty otherwise); the recording is let go of either way.
  static std::vector<std::uint8_t> releasePixels(std::shared_ptr<DrawRecording> recording);

  // A drawing kept as pixels of width x height lends them, as render gives them over
  // transparency, by swapping them into to (false, to untouched, for any other recording or
  // size); until they are taken back it renders nothing. Whoever lends also takes back, on
  // the same thread, before anyone else may render the recording. A caller that reads them
  // with red and blue swapped too (blue, green, red, alpha: the library's own order on a
  // little-endian processor) passes libraryOrder and takes them in the order they are in,
  // which it says: a page that no one needs in RGBA order is then never reordered.
  bool lendPixels(std::vector<std::uint8_t>& to, std::size_t width, std::size_t height,
                  bool* libraryOrder = nullptr);
  void takeBackPixels(std::vector<std::uint8_t>& from);

  // The recording the PDF bytes at this address were made from; the owner of the bytes
  // forgets them before it frees or changes them.
  static void remember(std::vector<std::uint8_t> const* pdf, std::shared_ptr<DrawRecording> recording);
  static std::shared_ptr<DrawRecording> find(std::vector<std::uint8_t> const* pdf);
  static void forget(std::vector<std::uint8_t> const* pdf);

  struct Content;

 private:
  friend class DrawCanvas;
  friend class RecordingCanvas;
  DrawRecording(std::unique_ptr<Content> content, double width, double height);
  int renderPixels(std::uint8_t* buffer, std::size_t width, std::size_t height, std::size_t bytesPerRow,
                   bool overWhite) const;
  std::unique_ptr<Content> mContent;
  double mWidth, mHeight;
};

// The pixels of a page of width x height, cleared by the library on a kept thread ahead of
// the drawing of that size that takes them (RecordingCanvas::createOnPixels): clearing a large
// page costs about as much as drawing its few shapes, and the thread that draws would wait
// for it. Where no thread is free, the clear is made by whoever takes them.
class ClearedPage {
 public:
  // Null, pixels untouched, where the work cannot be had; pixels is storage of at least
  // width x height x 4 bytes (resized, its content ignored).
  static std::unique_ptr<ClearedPage> start(std::vector<std::uint8_t>& pixels, std::size_t width,
                                            std::size_t height);
  ~ClearedPage();
  ClearedPage(ClearedPage const&) = delete;
  ClearedPage& operator=(ClearedPage const&) = delete;
  std::size_t width() const { return mWidth; }
  std::size_t height() const { return mHeight; }
  // The storage back for other use, its clear ended or never begun.
  std::vector<std::uint8_t> release();

 private:
  friend class RecordingCanvas;
  struct Work;
  ClearedPage(std::shared_ptr<Work> work, std::size_t width, std::size_t height);
  // The pixels and their cleared context (null where the library failed).
  ::_cairo* take(std::vector<std::uint8_t>& pixels);
  std::shared_ptr<Work> mWork;
  std::size_t mWidth, mHeight;
};

// A canvas whose drawing is recorded, in a page of (0, 0, width, height) points with y up
// like a PDF page. Nothing is erased (clearRect has no effect), as on a PDF page.
class RecordingCanvas : public DrawCanvas {
 public:
  // Null for a size that is not positive and finite. A canvas whose document no one will
  // read (only bitmaps are made of it) need not keep its page in the layer's PDF form:
  // without writesPdf a document is still written when asked, by the library's writer. Its
  // bitmaps are rendered bitmapPixelsPerPoint pixels a point (0: none is): a PDF page it draws
  // is drawn for them by the picture worker, into the pixels it takes at that scale, while
  // its document keeps the page's vectors. A bitmap rendered at another scale scales those
  // pixels; without a scale it draws the page's vectors. A canvas without writesPdf keeps only
  // the bitmaps' recording: a document written of it all the same holds those pixels.
  static std::unique_ptr<RecordingCanvas> create(double width, double height, bool writesPdf = true,
                                                 double bitmapPixelsPerPoint = 1.0);
  // A canvas that draws the page straight into width x height pixels (one pixel a point)
  // while it keeps the page's PDF operators, and records nothing else: a large drawing
  // then costs no library recording and no replay. The pixels are those a recording of the
  // same drawing renders at that size. Only plain vector operations and text can be kept
  // so; after anything else (see the log's list) or a face the layer's writer cannot embed,
  // finish answers null and needsRecording true: the drawing has to be made again on a
  // canvas from create. pixels is storage to draw into (resized, its content ignored).
  // A drawing of many shapes is drawn into the pixels at the end, in bands of rows on the
  // processors this process may use, to the same pixels; bands other than 0 makes it be
  // drawn so in exactly that many bands, whatever its size.
  static std::unique_ptr<RecordingCanvas> createOnPixels(std::size_t width, std::size_t height,
                                                         std::vector<std::uint8_t> pixels = {},
                                                         std::size_t bands = 0);
  // The same on pixels cleared ahead (of another size: their storage is used as above).
  static std::unique_ptr<RecordingCanvas> createOnPixels(std::size_t width, std::size_t height,
                                                         std::unique_ptr<ClearedPage> page, std::size_t bands = 0);
  // A canvas for a drawing whose only reader is its document: it keeps the page's PDF
  // operators and nothing else, so neither a recording by the library (its copy of every
  // shape, some hundred megabytes for 100,000 markers) nor pixels are made. Its recording
  // writes that one document and renders nothing (kDrawParamError). As on pixels, after
  // anything the log cannot say or a face the layer's writer cannot embed, finish answers
  // null and needsRecording true: the drawing has to be made again on a canvas from create.
  static std::unique_ptr<RecordingCanvas> createForDocument(double width, double height);
  // After finish: the drawing could not be kept as pixels and operators.
  bool needsRecording() const { return mNeedsRecording; }
  // On pixels, where other work comes before the drawing goes on or ends: the bands drawing
  // the pixels are handed every shape so far, to draw while that work is done (the drawing
  // waits here until they hold at most a few pieces of it).
  void pauseDrawing();
  ~RecordingCanvas() override;
  // Ends the drawing and hands over the recording; later drawing is ignored. Null when
  // called again.
  std::shared_ptr<DrawRecording> finish();

 private:
  RecordingCanvas(double width, double height);
  // On a recording of the page, or of no extent where it keeps no shapes.
  static std::unique_ptr<RecordingCanvas> onRecording(double width, double height, bool keepsShapes, bool writesPdf,
                                                      double bitmapPixelsPerPoint);
  // Takes cr (the pixels' cleared context) over: the canvas, or null.
  static std::unique_ptr<RecordingCanvas> onPixels(std::unique_ptr<RecordingCanvas> canvas, ::_cairo* cr,
                                                   std::size_t bands);
  std::shared_ptr<DrawRecording> finishOnPixels(std::unique_ptr<DrawRecording::Content> content);
  std::shared_ptr<DrawRecording> finishForDocument(std::unique_ptr<DrawRecording::Content> content);
  // At finish, whether the log can be the page's document; else the drawing needs a recording.
  bool logSaysThePage();
  double mWidth, mHeight;
  bool mFinished = false;
  bool mNeedsRecording = false;
  bool mForDocument = false;  // the log alone is kept
  std::vector<std::uint8_t> mPixels;  // the page's pixels in the library's order; empty unless on pixels
  std::unique_ptr<PdfOpLog> mLog;  // what is drawn, in the form a PDF page says it
  std::unique_ptr<PageBands> mBands;  // on pixels: the shapes still to draw into them
  std::unique_ptr<RecordingTracks> mTracks;  // the recordings of the document and of the bitmaps
};

}  // namespace zkplatform
