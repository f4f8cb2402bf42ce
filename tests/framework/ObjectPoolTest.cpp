/*
 * Checks a pool that lends scene nodes to one user at a time, with a capacity of 2 and an expiry
 * time of 5. Spawning and unspawning switch a node on and off, and releasing an object destroys
 * its node.
 */
#include "framework/FrameworkTest.h"
#include "framework/pool/ObjectPoolComponent.h"

namespace Lumenfall {
namespace {

struct NodeObject : ObjectBase {
  using ObjectBase::ObjectBase;
  Node& GetNode() const { return *static_cast<Node*>(Target()); }
  void OnSpawn() override { GetNode().SetActive(true); }
  void OnUnspawn() override { GetNode().SetActive(false); }
  void Release(bool) override { GetNode().Destroy(); }
};

struct Pools : FrameworkTest {
  Handle<Node> Lend() {
    Node& node = SceneRoot().AddChild("cell");
    // Registered as in use already, so Spawn() can't hand it out before an Unspawn().
    pool.Register(std::make_unique<NodeObject>(&node), true);
    return &node;
  }

  ObjectPool& pool = The<ObjectPoolComponent>().CreateSingleSpawnObjectPool("cells", {.capacity = 2, .expireTime = 5});
};

TEST_F(Pools, LendsEachLivingObjectToOneUserAtATime) {
  const Handle<Node> destroyed = Lend(), cell = Lend();
  EXPECT_EQ(pool.Spawn(), nullptr);
  pool.Unspawn(destroyed);
  pool.Unspawn(cell);
  EXPECT_FALSE(cell->Active());
  destroyed->Destroy();

  // Both were given back, but the destroyed node must be passed over.
  EXPECT_EQ(pool.Spawn()->Target(), cell.Get());
  EXPECT_TRUE(cell->Active());
  EXPECT_EQ(pool.Spawn(), nullptr);
}

TEST_F(Pools, ReleasesTheSurplusAndThenTheExpiredButNothingInUse) {
  const Handle<Node> used = Lend(), newer = Lend(), older = Lend();
  pool.Unspawn(older);
  pool.Unspawn(nullptr);
  // Sets the two returns a frame apart, so that one has been idle longer.
  Frames();
  pool.Unspawn(newer);
  game->Advance(2);
  // Three objects exceed the capacity by one, so the one idle longest goes, well before its
  // expiry.
  EXPECT_FALSE(older);
  EXPECT_TRUE(newer);
  game->Advance(5);
  EXPECT_FALSE(newer);
  EXPECT_TRUE(used);
}

}  // namespace
}  // namespace Lumenfall
