#pragma once

#include "data/DataRow.h"

namespace Lumenfall {

// The pieces. Those of the shop are numbered 10000000 + type * 100000 + quality * 1000 + n, with n from 1.
class DREquipment : public DataRow {
 public:
  AttributeList Attributes;
  std::string Name;
  std::string NameText;
  std::string Description;      // "0" for none.
  std::string DescriptionText;  // Unread.
  int Type = 0;                 // DREquipType under which the collection book lists it.
  int MinShowLevel = 0;
  std::string UI;
  int Quality = 0;
  int Location = 0;                        // DREquipType.
  int Suit = 0;                            // 0 for none.
  std::vector<std::string> MainAttribute;  // Names from which one is drawn.
  int Skill = 0;                           // DRBattleAbility, if above 0.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id is the body part, 1 to 8.
class DREquipPart : public DataRow {
 public:
  std::string Desc;  // Unread.
  std::string Name;
  std::string IconUrl;    // Unread.
  std::string ItemBgUrl;  // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Kinds of piece (sword, bow), several of which may share a body part.
class DREquipType : public DataRow {
 public:
  std::string Desc;  // Unread.
  std::string Name;  // Unread.
  int Part = 0;
  float MainAttribute = 0;
  std::vector<int> EquipCount;  // Pieces per quality.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id is the quality, 1 to 5.
class DREquipQuality : public DataRow {
 public:
  std::string Name;
  std::string IconUrl;      // Unread.
  std::string SuitIconUrl;  // Unread.
  std::string IconBackUrl;  // Unread.
  float QualityAttributeRate = 0;
  std::vector<float> MainAttributeNum;  // Triples: count, weight, ratio.
  std::string SoundKey;                 // Unread.
  std::string LightUrl;
  std::string BackUrl;
  std::string WordUrl;
  std::string BgBoxUrl;
  std::string StarUrl;  // Unread.
  std::string Color;
  std::string OutColor;        // Unread.
  std::string Durable;         // Unread.
  std::string StarMaxLevel;    // Unread.
  std::vector<int> StarRatio;  // Percent chance of each star limit.
  float QualityStrength = 0;
  std::string TransformQualityRate;  // quality_weight/quality_weight

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The [minimum, maximum] of each rollable attribute; the id is the level of the piece.
class DRMainAttribute : public DataRow {
 public:
  std::vector<int> Physics;
  std::vector<int> Fire;
  std::vector<int> Ice;
  std::vector<int> Poison;
  std::vector<int> Hp;
  std::vector<int> Mp;
  std::vector<int> HpRecover;
  std::vector<int> MpRecover;
  float SecondaryAttributeRate = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// How attributes are displayed. Supplied per resource variant, as the name is shown untranslated.
class DRAttributes : public DataRow {
 public:
  std::string Name;
  std::string Key;
  std::string Show;   // "%" for a rate.
  int Equipment = 0;  // Unread.
  int Character = 0;  // Unread.
  std::string Desc;   // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Pieces that give abilities when worn together, and that training asks for.
class DRSuit : public DataRow {
 public:
  std::string SuitName;
  std::string Color;
  std::string OutColor;         // Unread.
  std::vector<int> SuitEffect;  // Pairs: pieces worn, DRBattleAbility.
  std::vector<int> SuitPart;    // DREquipment.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Diamond prices before the quality's factor; the id is the level of the piece.
class DRFurnaceLevel : public DataRow {
 public:
  float ForgingCost = 0;  // Unread.
  float RecastCost = 0;   // Unread.
  float TransformCost = 0;
  float Split = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Factors of the furnace's prices; the id is the quality.
class DRFurnaceQuality : public DataRow {
 public:
  float ForgingCostRate = 0;  // Unread.
  float RecastCostRate = 0;   // Unread.
  float TransformCostRate = 0;
  float SplitRate = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Milestones of the collection book, numbered from 1 in claiming order.
class DRCarteReward : public DataRow {
 public:
  int Count = 0;
  int MaxProgress = 0;
  int GemNum = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

}  // namespace Lumenfall
