/*
 * Lets the player switch music and sounds and choose what is dismantled automatically. No action
 * touches the widgets: it changes the stored setting or the mute state, then UpdateUIData() reads
 * everything back and redraws it. That method also copies the two dismantling settings into the
 * bag component, so opening the form refreshes them there too.
 */
#include "ui/popups/SettingUIForm.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/sound/SoundExtension.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/shop/ShopComponent.h"

namespace Lumenfall {
namespace {

// One below the first colour's index, so adding 1 to it in SelectColor() gives choice 0.
constexpr int kOff = -1;
// One for each choice, which is the best quality dismantled less one.
constexpr std::array colorList{kWhite, Color::Hex(0x3dbe5b), Color::Hex(0x19f1ff), Color::Hex(0xd35bdb)};

int StoredChoice() {
  // Keeps a stored number usable as an index into colorList: 9 becomes 3, and -5 becomes kOff.
  return std::clamp(Settings().GetInt(ShopComponent::kAutoDecomposeKey, kOff), kOff, int{colorList.size()} - 1);
}

void ShowSwitch(Node& button, std::string_view group) {
  const bool muted = SoundExtension::IsMuted(group);
  button.Find("On")->SetActive(!muted);
  button.Find("Off")->SetActive(muted);
}

}  // namespace

LUMENFALL_BEHAVIOUR(SettingUIForm);

void SettingUIForm::Bind(Fields& field) {
  PopupForm::Bind(field);
  field("m_btnMusic", m_btnMusic);
  field("m_btnSound", m_btnSound);
  field("m_txtVersion", m_txtVersion);
  field("equImage", equImage);
  field("m_txtChoice", m_txtChoice);
  field("check", check);
  field.Action("ToggleMusic", [this] { ToggleMute(SoundExtension::kMusicGroup); });
  field.Action("ToggleSound", [this] { ToggleMute(SoundExtension::kUISoundGroup); });
  field.Action("SelectColor", this, &SettingUIForm::SelectColor);
  field.Action("Check", this, &SettingUIForm::Check);
}

void SettingUIForm::OnOpen(const std::any& userData) {
  PopupForm::OnOpen(userData);
  UpdateUIData();
}

void SettingUIForm::UpdateUIData() {
  m_txtVersion->SetText(Translate("VersionCode:") + LUMENFALL_VERSION);
  ShowSwitch(*m_btnMusic, SoundExtension::kMusicGroup);
  ShowSwitch(*m_btnSound, SoundExtension::kUISoundGroup);

  // The choice serves as index for both the colour and the quality row, so the two must keep the
  // same order. kOff is an index into neither and is tested before each use.
  const int choice = GameEntry::Bag->AutoDecomposeId = StoredChoice();
  equImage->SetActive(choice != kOff);
  if (choice != kOff) equImage->SetColor(colorList[choice]);
  m_txtChoice->SetText(Translate(choice == kOff ? "Settings/Off" : Tables().EquipQuality.At(choice).Name));
  GameEntry::Bag->IsDecomposeRetain = Settings().GetBool(ShopComponent::kDecomposeRetainKey);
  check->SetActive(GameEntry::Bag->IsDecomposeRetain);
}

void SettingUIForm::ToggleMute(std::string_view group) {
  SoundExtension::Mute(group, !SoundExtension::IsMuted(group));
  UpdateUIData();
}

void SettingUIForm::SelectColor() {
  const int next = StoredChoice() + 1;
  // Steps round the choices: off, 0, 1, 2, 3, then off again. A new colour in the list joins the
  // round by itself.
  Settings().SetInt(ShopComponent::kAutoDecomposeKey, next < std::ssize(colorList) ? next : kOff);
  UpdateUIData();
}

void SettingUIForm::Check() {
  Settings().SetBool(ShopComponent::kDecomposeRetainKey, !Settings().GetBool(ShopComponent::kDecomposeRetainKey));
  UpdateUIData();
}

}  // namespace Lumenfall
