#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Tween.h"
#include "shell/messages/MainViewMessages.h"
#include "ui/form/UGuiForm.h"

namespace Lumenfall {

class Button;
class ScrollView;

// The screen the player lives in: five pages side by side in a strip, one shown at a time, with the tab bar below
// them and the extra-gold, collection and settings buttons. Its opening removes the loading page.
class MainView : public UGuiForm {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnRecycle() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  int CurrentPage() const { return PageOf(currPage); }
  // The strip's position for each holder, from the first.
  const std::vector<float>& PagePositions() const { return listPageValue; }

 private:
  void PlacePages();
  void FitDecorations();
  // The strip's holders count from 0: holder 0 holds page 1.
  static int HolderOf(int page) { return page - 1; }
  static int PageOf(int holder) { return holder + 1; }
  void ShowOnly(std::initializer_list<int> pages);
  void RemoveLoadingPage();
  void ShowExtraButtons();
  void UpdateCollectionTip();

  void OnMainViewChanged(const MainViewChangedEventArgs& message);
  void OnClickedMoreGoldButton();
  void OpenIllustrated();
  void OnClickedSettingButton();

  Handle<ScrollView> scrollRect;
  Handle<Node> listItem;
  Handle<Button> m_btnMoreGold;
  Handle<Button> illstratedBtn;
  Handle<Button> m_btnSetting;
  Handle<Node> bg_eaves;
  Handle<Node> bg_eaves_point;
  Handle<Node> bottom_bg;
  Handle<Node> bottom_bg_point;
  Handle<Node> illTip;

  std::vector<float> listPageValue{0};
  int pageIndex = 0;
  int pageCount = 1;
  // The holder of the page shown.
  int currPage = HolderOf(MainPage::kHero);
  Vec2 ZeroSize{1, 0};
  Tween movingTween;

  // The red dot is worked out again only when one of the two records it depends on has changed.
  std::uint64_t m_stageRevision = 0;
  std::uint64_t m_bookRevision = 0;
  std::uint64_t m_claimsRevision = 0;
  bool m_tipKnown = false;
};

}  // namespace Lumenfall
