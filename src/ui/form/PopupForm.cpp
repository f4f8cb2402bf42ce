/*
 * Plays the closing sound ahead of the base's close, but stays silent on a shutdown.
 */
#include "ui/form/PopupForm.h"

#include "data/rows/ConfigRows.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

void PopupForm::OnClose(bool isShutdown, const std::any& userData) {
  if (!isShutdown) PlaySoundOf(&DRMusic::Close);
  UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace Lumenfall
