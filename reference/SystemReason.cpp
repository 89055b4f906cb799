/*
 * Translates the current edition into the platform's reason language on each call and passes both
 * codes on unchanged.
 */
#include "SystemReason.h"

#include <zkplatform/system_reason.h>

#include "Edition.h"

std::string refusedSaveReason(int status, int systemError) {
  const auto language =
      currentEdition() == Edition::German ? zkplatform::ReasonLanguage::German : zkplatform::ReasonLanguage::English;
  return zkplatform::refusedSaveReason(status, systemError, language);
}
