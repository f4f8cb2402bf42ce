/*
 * Runs a state machine whose states are keyed by their type. Adopt stores a procedure and points
 * it back at this machine; the first update enters the entrance, and later ones go to the current
 * procedure, which moves on through ChangeState.
 */
#include "framework/procedure/ProcedureComponent.h"

#include <stdexcept>

namespace Lumenfall {

void ProcedureBase::ChangeState(const std::type_info& type) {
  const auto next = m_machine->m_procedures.find(type);
  if (next == m_machine->m_procedures.end()) throw std::logic_error(TypeName(type) + " is not among the procedures.");
  m_machine->ChangeTo(*next->second);
}

ProcedureBase& ProcedureComponent::Adopt(std::type_index type, std::unique_ptr<ProcedureBase> procedure) {
  // A type added twice keeps its first instance, and the second is dropped.
  ProcedureBase& adopted = *m_procedures.try_emplace(type, std::move(procedure)).first->second;
  adopted.m_machine = this;
  if (!m_entrance) m_entrance = &adopted;
  return adopted;
}

void ProcedureComponent::Update() {
  if (m_current) {
    m_current->OnUpdate(DeltaTime());
  } else if (m_entrance) {
    ChangeTo(*m_entrance);
  }
}

const std::string* ProcedureComponent::GetData(std::string_view name) const {
  const auto found = m_data.find(name);
  return found == m_data.end() ? nullptr : &found->second;
}

void ProcedureComponent::ChangeTo(ProcedureBase& next) {
  if (m_current) m_current->OnLeave();
  // Set before OnEnter, which may itself change the state.
  m_current = &next;
  next.OnEnter();
}

}  // namespace Lumenfall
