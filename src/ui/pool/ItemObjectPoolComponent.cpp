/*
 * Lends out list cells from one pool per kind and notes them in m_liveCells, so a whole list can
 * be given back at once. DetachAll only moves the cells under a hidden node: they stay lent until
 * UnspawnAll.
 */
#include "ui/pool/ItemObjectPoolComponent.h"

#include <utility>

#include "framework/pool/ObjectPoolComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"
#include "shell/assets/AssetsConponent.h"

namespace Lumenfall {
namespace {

constexpr ObjectPoolSettings kSettings{.autoReleaseInterval = 1, .capacity = 100, .expireTime = 1, .priority = 1000};

// Ties a cell's node to its pool: given back it is hidden, released it is destroyed. The cast in
// Cell is unchecked, so the target must be a Node.
class ItemObject : public ObjectBase {
 public:
  explicit ItemObject(Node& cell) : ObjectBase(&cell) {}

  void OnSpawn() override { Cell().SetActive(true); }
  void OnUnspawn() override { Cell().SetActive(false); }
  void Release(bool /*isShutdown*/) override { Cell().Destroy(); }

 private:
  Node& Cell() const { return static_cast<Node&>(*Target()); }
};

}  // namespace

ObjectPool& ItemObjectPoolComponent::PoolOf(const std::string& kind) {
  const std::string name = kind + "ObjectPool";
  ObjectPool* pool = GameEntry::ObjectPool->GetObjectPool(name);
  return pool ? *pool : GameEntry::ObjectPool->CreateSingleSpawnObjectPool(name, kSettings);
}

Node* ItemObjectPoolComponent::Create(const std::string& kind, Node& parent) {
  const TemplateRef source = GameEntry::MyAssets->GetAssets(AssetUtil::GetUIItemAsset(kind));
  // Tested before PoolOf, so a template that isn't there creates no pool.
  if (!source) return nullptr;
  ObjectPool& pool = PoolOf(kind);
  Node* cell = nullptr;
  if (const ObjectBase* idle = pool.Spawn()) {
    cell = static_cast<Node*>(idle->Target());
    // An idle cell still hangs under the parent of its last use.
    cell->SetParent(parent);
  } else {
    cell = &source->Instantiate(parent);
    pool.Register(std::make_unique<ItemObject>(*cell), true);
  }
  m_liveCells[kind].emplace_back(cell);
  return cell;
}

void ItemObjectPoolComponent::UnspawnAll(const std::string& kind) {
  ObjectPool& pool = PoolOf(kind);
  // The list is emptied as it is taken, so no cell is given back twice.
  for (const Handle<Node>& cell : std::exchange(m_liveCells[kind], {})) pool.Unspawn(cell.Get());
}

void ItemObjectPoolComponent::DetachAll(const std::string& kind) {
  if (!m_detached) {
    m_detached = &GetNode().AddChild("Detached");
    m_detached->SetActive(false);
  }
  for (const Handle<Node>& cell : m_liveCells[kind]) {
    // The handle is empty if the cell was destroyed, for example with its parent.
    if (cell) cell->SetParent(*m_detached);
  }
}

}  // namespace Lumenfall
