// Shapes cut out of pictures and out of the pointer.

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace Lumenfall {

// A picture that shows only where the mask around it does not: the clip of the enclosing mask becomes its hole.
// Outside any mask it is drawn as it is.
class MaskImage : public Image {
 public:
  void Modify(View& view) const override {
    Image::Modify(view);
    const Rect screen = SceneRoot().LocalRect();
    const Rect enclosing = view.clip;
    if (enclosing.min == screen.min && enclosing.max == screen.max) return;
    view.hole = enclosing;
    view.clip = screen;
  }
};

// Clips what lies under it to its rectangle, and catches no pointer there itself, so that a tap inside reaches what
// lies beneath unless one of its children takes it.
class MaskR : public Mask {
 public:
  void OnEnabled() override {
    Mask::OnEnabled();
    GetNode().SetBlocks(false);
  }
};

LUMENFALL_BEHAVIOUR(MaskImage);
LUMENFALL_BEHAVIOUR(MaskR);

}  // namespace Lumenfall
