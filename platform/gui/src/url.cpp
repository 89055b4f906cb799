/*
 * Opens a URL through the desktop, unless a recorder is set, which then receives it instead.
 */
#include "zkplatform/url.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zkplatform {

namespace {

std::function<void(const std::string&)>& recorder() {
  static std::function<void(const std::string&)> held;
  return held;
}

}  // namespace

bool ShowURL(const std::string& url) {
  if (recorder()) {
    recorder()(url);
    return true;
  }
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

// An empty function brings back the opening through the desktop.
void setURLRecorderForTests(std::function<void(const std::string&)> held) { recorder() = std::move(held); }

}  // namespace zkplatform
