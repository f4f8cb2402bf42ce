#pragma once

#include "engine/Engine.h"
#include "framework/procedure/ProcedureComponent.h"

namespace Lumenfall {

// The entrance: applies the stored language variant, quality and sound choices and fits the drawing resolution to
// the portrait design.
class ProcedureLaunch : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds) override;

  // The resolution that a screen of this size is drawn at.
  static PixelSize FitToDesign(PixelSize screen);

 private:
  static void InitCurrentVariant();
  static void InitQualitySettings();
  static void InitSoundSettings();
  static void InitScreenResolution();
};

}  // namespace Lumenfall
