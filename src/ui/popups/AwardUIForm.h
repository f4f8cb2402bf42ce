#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Sprite.h"
#include "state/reward/RewardFormData.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

class DREquipQuality;
class EquipItemView;
class Image;
class Text;

// Shows a piece, or gold and diamonds, that the player has just been given. Open it with ShowAward.
class AwardUIForm : public PopupForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;
  void OnResume() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void SetEquipInfo(const EquipRef& piece);
  void SetCurrencyInfo(const EquipModel& amounts);
  void LoadLights(const DREquipQuality& quality);
  void LoadInto(Image& image, std::string_view folder, std::string_view name);
  Routine ExcuteOpenAnimation();
  void RefreshEquipment();

  std::optional<AwardUIFormData> m_data;
  Task m_spin;

  Handle<Node> m_recttfPanel;
  Handle<CanvasGroup> m_cg;
  Handle<Node> m_EquipInfo;
  Handle<Node> m_GoldInfo;
  Handle<Text> m_GoldNum;
  Handle<Node> m_DiamondInfo;
  Handle<Text> m_DiamondNum;
  // The currency reward's picture, and in it one for each mix of currencies.
  Handle<Node> m_CurrencyArt;
  Handle<Node> m_GoldArt;
  Handle<Node> m_DiamondArt;
  Handle<Node> m_MixedArt;
  Handle<Image> m_LightBg;
  Handle<Image> m_SpotBg;
  Handle<Image> m_QualityBg;
  Handle<Image> m_RewardImg;
  Handle<Text> m_EquipName;
  Handle<Text> m_EquipLv;
  Handle<Text> m_QualityText;
  Handle<EquipItemView> equipItemView;
  Handle<CanvasGroup> m_cgTip;
  Handle<CanvasGroup> m_cgLight;
  Handle<Node> randomEquip;
  // A frame for each quality.
  std::vector<SpriteRef> sprites;
};

}  // namespace Lumenfall
