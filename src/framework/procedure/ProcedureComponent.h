#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "framework/FrameworkComponent.h"

namespace Lumenfall {

class ProcedureComponent;

// One stage of the program's life.
class ProcedureBase : public Tracked {
 public:
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*elapseSeconds*/) {}
  virtual void OnLeave() {}

 protected:
  ProcedureComponent& Owner() const { return *m_machine; }

  // Leaves this one and enters the other at once; its first update comes with the next frame.
  template <class Procedure>
  void ChangeState() {
    ChangeState(typeid(Procedure));
  }

 private:
  friend class ProcedureComponent;

  void ChangeState(const std::type_info& type);

  ProcedureComponent* m_machine = nullptr;
};

// Runs one procedure at a time. The first one added is the entrance; it is entered in the first update, when every
// component has started.
class ProcedureComponent : public FrameworkComponent {
 public:
  template <class Procedure, class... Args>
  Procedure& AddProcedure(Args&&... args) {
    return static_cast<Procedure&>(Adopt(typeid(Procedure), std::make_unique<Procedure>(std::forward<Args>(args)...)));
  }

  // Null when the list does not hold it.
  template <class Procedure>
  Procedure* GetProcedure() const {
    const auto found = m_procedures.find(typeid(Procedure));
    return found == m_procedures.end() ? nullptr : static_cast<Procedure*>(found->second.get());
  }

  template <class Procedure>
  bool IsIn() const {
    return dynamic_cast<Procedure*>(m_current) != nullptr;
  }

  void Update() override;

  // Values that one procedure leaves for another, by name.
  void SetData(const std::string& name, std::string value) { m_data[name] = std::move(value); }
  // Null when nothing is kept under the name.
  const std::string* GetData(std::string_view name) const;

 private:
  friend class ProcedureBase;

  ProcedureBase& Adopt(std::type_index type, std::unique_ptr<ProcedureBase> procedure);
  void ChangeTo(ProcedureBase& next);

  std::map<std::type_index, std::unique_ptr<ProcedureBase>> m_procedures;
  ProcedureBase* m_entrance = nullptr;
  ProcedureBase* m_current = nullptr;
  std::map<std::string, std::string, std::less<>> m_data;
};

}  // namespace Lumenfall
