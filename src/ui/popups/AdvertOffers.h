#pragma once

#include <optional>

#include "state/reward/RewardFormData.h"
#include "ui/form/PopupForm.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {

class Text;

// A popup that offers something for a video. It only asks; the component that owns the rule shows the video, and the
// popup stays open unless that reports success. Templates use the action "Accept".
class AdvertOffer : public BannerPopupForm {
 public:
  void Bind(Fields& field) override;

 protected:
  virtual void Accept() = 0;
  bool StretchesOnResume() const override { return true; }

  template <class Success>
  void CloseOn();
};

class FreeBoxTimeSpeedUpUIForm : public AdvertOffer {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  void Accept() override;

  Handle<Text> m_txtTodaySurplusCount;
};

class RefurbishCurrencyBoxUIForm : public AdvertOffer {
 public:
  void OnOpen(const std::any& userData) override;

 private:
  void Accept() override;
};

class DeblockStroageGridUIForm : public AdvertOffer {
 public:
  void OnOpen(const std::any& userData) override;

 private:
  void Accept() override;
};

class MoreGoldUIForm : public AdvertOffer {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  void Accept() override;

  std::optional<MoreGoldUIFormData> m_data;
  Handle<Text> m_txtGoldCount;
  Handle<Text> m_txtSurplusCount;
};

// Unlike the others it closes as soon as it has asked, and in silence.
class WatchAdOpenFreeBoxTipUIForm : public BannerTipForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  void OnClickedAdButton();

  std::optional<int> Index;
};

// The gold earned while the game was closed; a video doubles it. Its close button forfeits the gold; any other end of
// it leaves the gold owed.
class OffLineRewardUIForm : public AdvertOffer {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  void Accept() override;
  void Claim(bool doubled);

  OffLineRewardUIFormData m_data;
  Handle<Text> m_txtRewardGoldCount;
  Handle<Text> m_txtOffLineTime;
  Handle<Node> m_btnAdBoubleClaim;
};

}  // namespace Lumenfall
