#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Text;

// The player's diamonds, kept up to date.
class GemBar : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void Start() override;

 private:
  Handle<Text> gemText;
};

// The player's gold, kept up to date.
class GoldBar : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void Start() override;

  // Without separators, and without a decimal point for a whole amount.
  static std::string Format(double gold);

 private:
  Handle<Text> goldText;
};

}  // namespace Lumenfall
