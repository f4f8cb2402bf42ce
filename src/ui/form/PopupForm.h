#pragma once

#include <any>
#include <optional>

#include "ui/form/UGuiForm.h"

namespace Lumenfall {

// A form that plays the closing sound as it goes.
class PopupForm : public UGuiForm {
 public:
  void OnClose(bool isShutdown, const std::any& userData) override;
};

// One that has the bottom banner up while it is open.
class BannerPopupForm : public PopupForm {
 protected:
  bool ShowsBanner() const override { return true; }
};

// A silent form with the bottom banner up, stretched over its parent again on every resume.
class BannerTipForm : public UGuiForm {
 protected:
  bool ShowsBanner() const override { return true; }
  bool StretchesOnResume() const override { return true; }
};

// Empty when the form was opened with anything else.
template <class T>
std::optional<T> UserDataAs(const std::any& userData) {
  const T* data = std::any_cast<T>(&userData);
  return data ? std::optional<T>(*data) : std::nullopt;
}

}  // namespace Lumenfall
