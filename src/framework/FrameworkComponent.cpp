/*
 * Constructors and destructors keep a list of the living components, which Find walks in order of
 * creation.
 */
#include "framework/FrameworkComponent.h"

#include <stdexcept>
#include <vector>

namespace Lumenfall {
namespace {

// Empty again once a game's scene is gone.
std::vector<FrameworkComponent*> g_registered;

}  // namespace

FrameworkComponent::FrameworkComponent() { g_registered.push_back(this); }

FrameworkComponent::~FrameworkComponent() { std::erase(g_registered, this); }

// The span looks into the vector itself, so creating a component may invalidate it.
std::span<FrameworkComponent* const> FrameworkComponent::Registered() { return g_registered; }

void FrameworkComponent::ThrowMissing(const std::type_info& type) {
  throw std::logic_error("The scene has no " + TypeName(type) + ".");
}

}  // namespace Lumenfall
