#include "ui/equip/EquipStar.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(EquipStar);

void EquipStar::Bind(Fields& field) {
  field("star_bgs", star_bgs);
  field("stars", stars);
}

void EquipStar::OnCreated() {
  SetMaxStar(0);
  SetCurStar(0);
}

void EquipStar::SetMaxStar(int count) {
  for (int i = 0; i < std::ssize(star_bgs); ++i) star_bgs[i]->SetActive(i < count);
}

// The places bound the stars: a list of stars longer than its places shows no more than they do.
void EquipStar::SetCurStar(int count) {
  for (int i = 0; i < std::ssize(star_bgs) && i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

}  // namespace Lumenfall
