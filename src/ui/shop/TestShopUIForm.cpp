/*
 * Turns typed numbers into test draws and shows the outcome as text. The draw actions parse an
 * input field and call the shop component in a loop, keeping nothing that it returns. The list
 * grows elsewhere: Start subscribes to OpenBoxResultEventArgs, and the handler appends one line
 * for each event it gets.
 */
#include "ui/shop/TestShopUIForm.h"

#include "engine/Engine.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "shell/messages/ShopMessages.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/shop/ShopComponent.h"

namespace Lumenfall {
namespace {

// Empty when the text does not parse; the callers then draw nothing or leave the rank as it is.
std::optional<int> NumberIn(const InputField& input) { return ParseNumber<int>(input.GetText()); }

}  // namespace

LUMENFALL_BEHAVIOUR(TestShopUIForm);

void TestShopUIForm::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field("m_goInfo", m_goInfo);
  field("m_txtResult", m_txtResult);
  field("m_sb", m_sb);
  field("m_ipf", m_ipf);
  field("m_ipfFree", m_ipfFree);
  field("m_ipfGold", m_ipfGold);
  field("m_ipfDiamond", m_ipfDiamond);
  field("m_ipfPage", m_ipfPage);
  field.Action("Free", this, &TestShopUIForm::DrawFreeBoxes);
  field.Action("Gold", [this] { DrawPages(*m_ipfGold, kGoldCurrency); });
  field.Action("Diamond", [this] { DrawPages(*m_ipfDiamond, kDiamondCurrency); });
  field.Action("SetRank", this, &TestShopUIForm::SetRank);
  field.Action("Clear", this, &TestShopUIForm::Clear);
  field.Action("Info", [this] { m_goInfo->SetActive(!m_goInfo->Active()); });
  field.Action("Copy", [this] { Engine::Current().GetPlatform().clipboard.SetText(m_txtResult->GetText()); });
}

void TestShopUIForm::Start() { Events().Subscribe(this, &TestShopUIForm::OnOpenBoxResultEvent); }

void TestShopUIForm::OnOpenBoxResultEvent(const OpenBoxResultEventArgs& result) {
  // The size is read before the push, so the first line is numbered 1, and after Clear the count
  // starts there again.
  OpenBoxResultSet.push_back(fmt::format("{}/{}/{}/{}/{}/{}", OpenBoxResultSet.size() + 1, result.BoxType,
                                         result.BoxQuality, result.EquipQuality, result.EquipPart, result.EquipType));
  m_txtResult->SetText(m_txtResult->GetText() + OpenBoxResultSet.back() + "\n");
  // Each result cancels the scroll still pending and delays a new one, so results that follow
  // closely move the bar once, after the last line.
  m_scrollDown.Stop();
  m_scrollDown = Invoke(1, [this] { m_sb->SetValue(0); });
}

// Both stop at the first draw that the tables cannot give, which has then logged why.
void TestShopUIForm::DrawFreeBoxes() {
  int id = 0;
  int level = 0;
  // A missing, zero or negative count draws nothing.
  for (int left = NumberIn(*m_ipfFree).value_or(0); left > 0; --left) {
    if (!GameEntry::MyShop->TestOpenFreeBox(Random::Range(0, kFreeBoxCount), id, level)) return;
  }
}

void TestShopUIForm::DrawPages(const InputField& count, int currencyType) {
  const std::optional<int> page = NumberIn(*m_ipfPage);
  // Without a valid page number the condition fails at once, whatever the count says.
  for (int left = NumberIn(count).value_or(0); page && left > 0; --left) {
    if (GameEntry::MyShop->TestRefurbishCurrencyBox(*page, currencyType).empty()) return;
  }
}

void TestShopUIForm::SetRank() {
  if (const auto rank = NumberIn(*m_ipf)) GameEntry::Character->SetMaxRank(*rank);
}

void TestShopUIForm::Clear() {
  OpenBoxResultSet.clear();
  m_txtResult->SetText("");
}

}  // namespace Lumenfall
