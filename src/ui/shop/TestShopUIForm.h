#pragma once

#include <string>
#include <vector>

#include "ui/form/UGuiForm.h"

namespace Lumenfall {

class InputField;
class ScrollBar;
class Text;
struct OpenBoxResultEventArgs;

// A designer's panel that draws boxes from the test tables and lists what they would give. No screen opens it.
class TestShopUIForm : public UGuiForm {
 public:
  void Bind(Fields& field) override;
  void Start() override;

 private:
  void OnOpenBoxResultEvent(const OpenBoxResultEventArgs& result);
  void DrawFreeBoxes();
  void DrawPages(const InputField& count, int currencyType);
  void SetRank();
  void Clear();

  std::vector<std::string> OpenBoxResultSet;
  Task m_scrollDown;
  Handle<Node> m_goInfo;
  Handle<Text> m_txtResult;
  Handle<ScrollBar> m_sb;
  Handle<InputField> m_ipf;
  Handle<InputField> m_ipfFree;
  Handle<InputField> m_ipfGold;
  Handle<InputField> m_ipfDiamond;
  Handle<InputField> m_ipfPage;
};

}  // namespace Lumenfall
