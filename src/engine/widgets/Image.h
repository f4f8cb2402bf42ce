#pragma once

#include "engine/draw/Sprite.h"
#include "engine/widgets/Widget.h"

namespace Lumenfall {

// A sprite, nine-sliced when it has a border. Without a sprite it draws nothing.
class Image : public Graphic {
 public:
  enum class Scaling { Stretch, Contain, Cover };
  // Shows a share of the picture: from the left, from the bottom, or clockwise from the top.
  enum class FillMethod { None, Horizontal, Vertical, Radial };

  void Bind(Fields& field) override;
  void Draw(Painter& painter, const View& view) const override;
  NaturalSize GetNaturalSize() const override;

  const SpriteRef& GetSprite() const { return m_sprite; }
  void SetSprite(SpriteRef sprite) { m_sprite = std::move(sprite); }
  void SetNativeSize();

  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
  void SetMirrored(bool mirrored) { m_mirrored = mirrored; }
  // From 0, the picture itself, to 1, a white silhouette.
  void SetFlash(float amount) { m_flash = amount; }

 private:
  SpriteRef m_sprite;
  Scaling m_scaling = Scaling::Stretch;
  FillMethod m_fillMethod = FillMethod::None;
  float m_fillAmount = 1;
  float m_flash = 0;
  bool m_mirrored = false;
};

// A rectangle of plain colour.
class Fill : public Graphic {
 public:
  void Draw(Painter& painter, const View& view) const override;
};

}  // namespace Lumenfall
