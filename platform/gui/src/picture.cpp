/*
 * Wraps an image loaded from a file or copied from RGBA pixels, and finds the resources folder.
 * Both factories return null when they cannot make a picture, so width and height read the image
 * without a check.
 */
#include "zkplatform/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace zkplatform {

namespace {
std::string gResourcesOverride;
}

std::unique_ptr<Picture> Picture::open(const std::string& path) {
  auto image = std::make_unique<QImage>();
  if (path.empty() || !image->load(QString::fromStdString(path))) return nullptr;
  return std::unique_ptr<Picture>(new Picture(std::move(image)));
}

std::unique_ptr<Picture> Picture::fromPixels(const unsigned char* rgba, int width, int height, int bytesPerRow) {
  // Rows may be padded but not short: 10 pixels need at least 40 bytes.
  if (!rgba || width < 1 || height < 1 || bytesPerRow < 4 * width) return nullptr;
  // The inner QImage only borrows the caller's buffer; copy() gives the picture its own pixels, so
  // the buffer may go afterwards.
  auto image = std::make_unique<QImage>(QImage(rgba, width, height, bytesPerRow, QImage::Format_RGBA8888).copy());
  return std::unique_ptr<Picture>(new Picture(std::move(image)));
}

Picture::Picture(std::unique_ptr<QImage> image) : mImage(std::move(image)) {}

Picture::~Picture() = default;

int Picture::width() const { return mImage->width(); }

int Picture::height() const { return mImage->height(); }

std::string ResourcesFolder() {
  // An override decides alone: if its folder does not exist the result is empty, and the folders
  // near the executable are not tried.
  if (!gResourcesOverride.empty())
    return QDir(QString::fromStdString(gResourcesOverride)).exists() ? gResourcesOverride : std::string();
  // Beside the executable in the build tree; an installed one in bin/ reads share/zkgraph.
  const QString programs = QCoreApplication::applicationDirPath();
  for (const QString& folder : {programs + "/Resources", programs + "/../share/zkgraph"})
    if (QDir(folder).exists()) return QDir::cleanPath(folder).toStdString();
  return std::string();
}

void setResourcesFolderForTests(const std::string& folder) { gResourcesOverride = folder; }

}  // namespace zkplatform
