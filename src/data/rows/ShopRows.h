#pragma once

#include "data/DataRow.h"

namespace Lumenfall {

// The free boxes, addressed by position rather than by id.
class DRShopBox : public DataRow {
 public:
  int FirstTime = 0;
  int Time = 0;
  BraceList PartRule;  // {body part, weight} pairs.
  int Quality = 0;     // DRShopBoxQuality.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id is the box quality: 1 to 5 for gold boxes, 11 to 13 for the free boxes, 21 to 25 for diamond boxes.
class DRShopBoxQuality : public DataRow {
 public:
  std::string QualityName;  // Unread.
  std::string IconUrl;
  std::string SuitIconUrl;
  std::string BoxIconUrl;  // The sprite follows the first backslash.
  int PriceRatio = 0;
  BraceList QualityWeight;  // {equipment quality, weight} pairs.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The rules of one page of bought boxes in one currency.
class DRShopGroup : public DataRow {
 public:
  BraceList QualityRule;  // {box quality, weight} pairs.
  BraceList PartRule;     // {body part, weight} pairs.
  int LevelRule = 0;      // Unread.
  int PriceType = 0;      // Unread.
  int BoxPrice = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id is the grade of bought boxes, from 1.
class DRShopPage : public DataRow {
 public:
  std::string Desc;  // Unread.
  std::string Name;
  int HeroMaxLevel = 0;  // Level of the pieces.
  std::vector<int> Pi;   // DRShopGroup for gold, then for diamonds.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Twins for trying out odds. No file of them is loaded.
class DRTestShopBox : public DRShopBox {};
class DRTestShopBoxQuality : public DRShopBoxQuality {};
class DRTestShopGroup : public DRShopGroup {};
class DRTest_ShopBox : public DRShopBox {};
class DRTest_ShopBoxQuality : public DRShopBoxQuality {};
class DRTest_ShopGroup : public DRShopGroup {};

}  // namespace Lumenfall
