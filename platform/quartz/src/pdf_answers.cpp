// The worker's answers, least recently used given up first past kPdfAnswersKeptBytes of what
// their pages hold.
#include "pdf_answers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <new>
#include <tuple>
#include <utility>

#include "least_recently_used.h"

namespace zkplatform {
namespace {

// The bytes' digest, the page, and the pixels' size (none for the page's PDF).
using Key = std::tuple<Sha256Digest, int, int, int>;

using KeptAnswers = LeastRecentlyUsed<Key, std::shared_ptr<PdfPageDrawing>>;

KeptAnswers& keptAnswers() {
  static auto* kept = new KeptAnswers(kPdfAnswersKeptBytes);  // until the process ends: drawings may hold its pages
  return *kept;
}

std::atomic<PdfPictureDrawer> gDrawer{nullptr};

// The processor time the worker took for each page, counted against its budget within each
// drawing (PdfPicturesDrawing): a drawing is the outermost one open on its thread, and what its
// pages took is forgotten when it ends. Drawings on other threads, open at the same time, have
// their own: one that shared them would keep what every drawing took for as long as any drawing
// is open, which on a host that draws on several threads at once may be always, until a cheap
// picture redrawn at new sizes is refused. What is asked on a thread with no drawing open counts
// together, forgotten whenever no drawing is open anywhere.
class ProcessorBudgets {
 public:
  static ProcessorBudgets& shared() {
    static auto* budgets = new ProcessorBudgets;  // until the process ends: drawings may end at its end
    return *budgets;
  }
  std::int32_t left(Sha256Digest const& digest, int pageNumber) {
    std::lock_guard<std::mutex> const guard(mLock);
    auto const drawing = mSpent.find(tDrawing);
    std::int64_t spent = 0;
    if (drawing != mSpent.end()) {
      auto const found = drawing->second.find({digest, pageNumber});
      if (found != drawing->second.end()) spent = found->second;
    }
    return std::int32_t(std::max<std::int64_t>(kWhole - spent, 0));
  }
  void charge(Sha256Digest const& digest, int pageNumber, std::int32_t milliseconds) {
    std::lock_guard<std::mutex> const guard(mLock);
    std::int64_t& spent = mSpent[tDrawing][{digest, pageNumber}];
    spent = std::min<std::int64_t>(spent + std::max<std::int32_t>(milliseconds, 0), kWhole);
  }
  void open() {
    if (tDepth++ > 0) return;  // within this thread's drawing, part of it
    std::lock_guard<std::mutex> const guard(mLock);
    tDrawing = ++mLastDrawing;
    ++mOpen;
  }
  void close() {
    if (tDepth == 0 || --tDepth > 0) return;
    std::lock_guard<std::mutex> const guard(mLock);
    mSpent.erase(tDrawing);
    tDrawing = kNoDrawing;
    if (mOpen > 0 && --mOpen == 0) mSpent.erase(kNoDrawing);
  }
  void forget() {
    std::lock_guard<std::mutex> const guard(mLock);
    mSpent.clear();
  }

  static constexpr std::int64_t kWhole = std::int64_t(kPdfWorkerCpuSeconds) * 1000;

 private:
  using Drawing = std::uint64_t;
  static constexpr Drawing kNoDrawing = 0;
  static thread_local Drawing tDrawing;
  static thread_local int tDepth;  // drawings open on this thread, the outermost one counting
  std::mutex mLock;
  std::map<Drawing, std::map<std::pair<Sha256Digest, int>, std::int64_t>> mSpent;
  Drawing mLastDrawing = kNoDrawing;
  int mOpen = 0;
};

thread_local ProcessorBudgets::Drawing ProcessorBudgets::tDrawing = ProcessorBudgets::kNoDrawing;
thread_local int ProcessorBudgets::tDepth = 0;

// The processor time this thread took since `before`, in milliseconds rounded up.
std::int32_t threadMillisecondsSince(timespec const& before) {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  std::int64_t const ns = (std::int64_t(now.tv_sec) - before.tv_sec) * 1000000000 + (now.tv_nsec - before.tv_nsec);
  return std::int32_t(std::clamp<std::int64_t>((ns + 999999) / 1000000, 0, INT32_MAX));
}

PdfWorkerRun drawnBy(PdfPictureDrawer drawer, std::uint8_t const* data, std::size_t size, PdfPictureAsked const& asked) {
  PdfWorkerRun run;
  try {
    if (readPdfAnswer(drawer(data, size, asked.page, asked.pixelWidth, asked.pixelHeight), asked, run.answer))
      run.outcome = PdfWorkerOutcome::Answered;
  } catch (std::bad_alloc const&) {
    run.outcome = PdfWorkerOutcome::NoMemory;
  }
  return run;
}

}  // namespace

void setPdfPictureDrawer(PdfPictureDrawer drawer) { gDrawer = drawer; }

void forgetPdfPictureAnswers() {
  keptAnswers().clear();
  ProcessorBudgets::shared().forget();
}

std::int32_t pdfPageProcessorLeft(Sha256Digest const& digest, int pageNumber) {
  return ProcessorBudgets::shared().left(digest, pageNumber);
}

void chargePdfPageProcessor(Sha256Digest const& digest, int pageNumber, std::int32_t milliseconds) {
  ProcessorBudgets::shared().charge(digest, pageNumber, milliseconds);
}

PdfPicturesDrawing::PdfPicturesDrawing() { ProcessorBudgets::shared().open(); }

PdfPicturesDrawing::~PdfPicturesDrawing() { ProcessorBudgets::shared().close(); }

void endPdfPictureWorker() { endPdfWorkerServer(); }

PdfPageDrawing::PdfPageDrawing(PdfWorkerOutcome outcome, PdfAnswer&& answer, Sha256Digest const& digest,
                               int pageNumber, int pixelWidth, int pixelHeight)
    : mOutcome(outcome), mHeader(answer.header), mDrawn(std::move(answer.drawn)),
      mKeptBytes(sizeof(PdfPageDrawing) + mDrawn.size()), mDigest(digest), mPageNumber(pageNumber),
      mPixelWidth(pixelWidth), mPixelHeight(pixelHeight) {}

PdfPageDrawing::~PdfPageDrawing() {
  if (mRecording != nullptr) cairo_surface_destroy(mRecording);
  if (mPixels != nullptr) cairo_surface_destroy(mPixels);
}

cairo_surface_t* PdfPageDrawing::pixels() {
  std::call_once(mImaged, [&] {
    // readPdfAnswer held the answer to exactly the pixels asked for; nothing else is believed.
    std::size_t const rowBytes = std::size_t(mPixelWidth) * 4;
    if (mOutcome != PdfWorkerOutcome::Answered || mHeader.page != kPdfPageDrawn || mPixelWidth < 1 ||
        mPixelHeight < 1 || mHeader.pixelWidth != std::uint32_t(mPixelWidth) ||
        mHeader.pixelHeight != std::uint32_t(mPixelHeight) || mDrawn.size() != rowBytes * std::size_t(mPixelHeight) ||
        cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, mPixelWidth) != int(rowBytes))
      return;
    // A worker taken over may write colours brighter than their coverage, which premultiplied
    // pixels cannot hold: held to it, as the drawing library's own pixels are.
    for (std::size_t at = 0; at < mDrawn.size(); at += 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, mDrawn.data() + at, 4);
      std::uint32_t const alpha = pixel >> 24;
      std::uint32_t held = pixel & 0xff000000u;
      for (int shift : {0, 8, 16}) held |= std::min((pixel >> shift) & 0xffu, alpha) << shift;
      std::memcpy(mDrawn.data() + at, &held, 4);
    }
    cairo_surface_t* image = cairo_image_surface_create_for_data(mDrawn.data(), CAIRO_FORMAT_ARGB32, mPixelWidth,
                                                                 mPixelHeight, int(rowBytes));
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return;
    }
    mPixels = image;
  });
  return mPixels;
}

// The most units a side of a page's recording may span: the drawing library's PDF writer
// fails an assertion (and ends the host) on a recording of 40,960 units or more, which a page
// of 10,240 points drawn at kPdfPageScale reaches; PDF pages may be 14,400.
constexpr double kRecordedSideUnits = 32768.0;

PdfPageOutcome PdfPageDrawing::checked(PdfAccess const* access) {
  std::call_once(mOpened, [&] {
    mOpenedOutcome = kPdfPageDamaged;
    void* document = nullptr;
    double imageBytes = 0;
    // The host's reading of the worker's PDF, which costs what the page holds (its check, its
    // images), counts against the page's time as the worker's drawing does: a picture ends within
    // that time, whichever process spends it.
    timespec before{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    int const opened = access->open(mDrawn.data(), mDrawn.size(), &document, &imageBytes);
    chargePdfPageProcessor(mDigest, mPageNumber, threadMillisecondsSince(before));
    if (opened == 0 || document == nullptr) return;
    mDocument.reset(document, access->close);
    std::vector<std::uint8_t>().swap(mDrawn);  // the reader keeps its own copy
    // The recording holds each image decoded, which a few bytes of the answer can make hundreds
    // of megabytes: the kept answers weigh it, and give this page up when it alone passes their
    // bound (its placements hold it while they draw).
    double const images = std::min(imageBytes, double(kPdfAnswersKeptBytes) * 2);
    mKeptBytes += static_cast<std::size_t>(images);
    keptAnswers().weigh(Key{mDigest, mPageNumber, 0, 0}, shared_from_this(), mKeptBytes);
    mOpenedOutcome = kPdfPageDrawn;
  });
  return mOpenedOutcome;
}

PdfPageOutcome PdfPageDrawing::recording(PdfAccess const* access, cairo_surface_t** recording, double* unitsPerPoint) {
  std::call_once(mRecorded, [&] {
    mRecordingOutcome = kPdfPageDamaged;
    if (checked(access) != kPdfPageDrawn) return;
    void* const document = mDocument.get();
    double box[4] = {};
    if (access->cropBox(document, box) == 0) return;
    double const side = std::max(std::fabs(box[2] - box[0]), std::fabs(box[3] - box[1]));
    double const shrink = side > kRecordedSideUnits ? kRecordedSideUnits / side : 1.0;
    cairo_rectangle_t const extents{0.0, 0.0, (box[2] - box[0]) * shrink, (box[3] - box[1]) * shrink};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, shrink, shrink);
    mRecordingOutcome = access->renderPage(document, cr);
    cairo_destroy(cr);
    if (mRecordingOutcome != kPdfPageDrawn) {
      cairo_surface_destroy(surface);
      return;
    }
    mRecording = surface;
    mUnitsPerPoint = kPdfPageScale * shrink;
  });
  *recording = mRecording;
  *unitsPerPoint = mUnitsPerPoint;
  return mRecordingOutcome;
}

namespace {

// Where a page the worker gave up on is kept, for every size and form of it.
Key givenUpKey(Sha256Digest const& digest, int pageNumber) { return Key{digest, pageNumber, -1, -1}; }

// True when the worker gave up on the page itself, whatever was asked of it: ended at a limit,
// crashed or answered nonsense, or answered that the page (or the document) cannot be drawn.
// Memory that ran out, and a size past the bounds, are the size's and not the page's.
bool givesUpThePage(PdfWorkerRun const& run, PdfPictureAsked const& asked) {
  if (!asked.sound()) return false;
  if (run.outcome == PdfWorkerOutcome::Failed) return true;
  PdfAnswerHeader const& h = run.answer.header;
  return run.outcome == PdfWorkerOutcome::Answered &&
         (h.document == kPdfDocumentDamaged || (h.document == kPdfDocumentOpened && h.page == kPdfPageDamaged));
}

std::shared_ptr<PdfPageDrawing> drawingAsked(Sha256Digest const& digest, std::uint8_t const* data, std::size_t size,
                                             PdfPictureAsked const& asked) {
  // A page the worker gave up on is refused at once, as it was, however it is asked again: each
  // ask would run the worker to its limits anew.
  if (auto refused = keptAnswers().find(givenUpKey(digest, asked.page))) return refused;
  Key const key{digest, asked.page, asked.pixelWidth, asked.pixelHeight};
  if (auto kept = keptAnswers().find(key)) return kept;
  PdfPictureDrawer const drawer = gDrawer;
  PdfWorkerRun run;
  try {
    if (drawer != nullptr) {
      run = drawnBy(drawer, data, size, asked);
    } else if (std::int32_t const left = pdfPageProcessorLeft(digest, asked.page); left > 0) {
      run = runPdfWorker(data, size, asked, left);
      chargePdfPageProcessor(digest, asked.page, run.processorMilliseconds);
    }
    // A page whose time is spent is given up on, as one whose worker ended at its limit.
  } catch (std::bad_alloc const&) {
    // The answer could not be held (pixels are held whole at once): as a worker out of memory.
    run = PdfWorkerRun{};
    run.outcome = PdfWorkerOutcome::NoMemory;
  }
  auto drawing = std::make_shared<PdfPageDrawing>(run.outcome, std::move(run.answer), digest, asked.page,
                                                  asked.pixelWidth, asked.pixelHeight);
  if (givesUpThePage(run, asked))
    keptAnswers().keep(givenUpKey(digest, asked.page), drawing, drawing->keptBytes());
  else if (run.outcome == PdfWorkerOutcome::Answered)  // a worker out of memory may not be so again
    keptAnswers().keep(key, drawing, drawing->keptBytes());
  return drawing;
}

}  // namespace

std::shared_ptr<PdfPageDrawing> pdfPageDrawing(Sha256Digest const& digest, std::uint8_t const* data, std::size_t size,
                                               int pageNumber) {
  PdfPictureAsked asked;
  asked.page = pageNumber;
  return drawingAsked(digest, data, size, asked);
}

std::shared_ptr<PdfPageDrawing> pdfPagePixels(Sha256Digest const& digest, std::uint8_t const* data, std::size_t size,
                                              int pageNumber, int pixelWidth, int pixelHeight) {
  PdfPictureAsked asked;
  asked.page = pageNumber;
  asked.pixelWidth = pixelWidth;
  asked.pixelHeight = pixelHeight;
  return drawingAsked(digest, data, size, asked);
}

bool pdfPageGivenUp(Sha256Digest const& digest, int pageNumber) {
  return keptAnswers().find(givenUpKey(digest, pageNumber)) != nullptr;
}

std::size_t keptPdfAnswersBytes() { return keptAnswers().bytes(); }

}  // namespace zkplatform
