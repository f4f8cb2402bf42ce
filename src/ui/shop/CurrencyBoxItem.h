#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "state/shop/ShopData.h"

namespace Lumenfall {

class Image;
class Text;

// A box with a price, which is red while the player cannot pay it.
class CurrencyBoxItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void OnDisabled() override { MyBoxData.reset(); }

  void SetBoxData(const BoxData& data);
  // The box as the cell shows it, if it shows one.
  const std::optional<BoxData>& ShownBox() const { return MyBoxData; }

 protected:
  explicit CurrencyBoxItem(int currencyType) : m_currencyType(currencyType) {}

 private:
  void ShowPrice();
  void OnClickedOpenButton();

  Handle<Image> m_imgBackGround;
  Handle<Image> m_imgBoxIcon;
  Handle<Text> m_txtConsumeCount;
  Handle<Text> m_txtPart;
  Handle<Node> m_goConsume;
  Handle<Node> m_goFree;

  const int m_currencyType;
  std::optional<BoxData> MyBoxData;
};

class GoldBoxItem : public CurrencyBoxItem {
 public:
  GoldBoxItem() : CurrencyBoxItem(kGoldCurrency) {}
};

class DiamondBoxItem : public CurrencyBoxItem {
 public:
  DiamondBoxItem() : CurrencyBoxItem(kDiamondCurrency) {}
};

// The page of one grade: a row of gold boxes over a row of diamond boxes.
class CurrencyGradeBoxItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  // Takes its cells from the pools.
  void ShowGrade(int gradeRank);

 private:
  std::vector<Handle<Node>> GoldBoxPositionSet;
  std::vector<Handle<Node>> DiamondBoxPositionSet;
};

}  // namespace Lumenfall
