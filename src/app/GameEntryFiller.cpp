/*
 * Fills and empties the global registry through one shared list of its members, so that the two
 * operations cannot drift apart. EachMember hands every listed pointer by reference to a visitor;
 * FillGameEntry's visitor looks a component up by the pointer's own type, and ClearGameEntry's
 * sets the pointer to null. The registry only points at components: clearing it destroys nothing,
 * and their lifetime stays with the engine.
 */
#include "app/GameEntryFiller.h"

#include "data/CacheDataTableComponent.h"
#include "framework/UnusedComponents.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/save/SettingComponent.h"
#include "framework/scene/EntityComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/ads/AdComponent.h"
#include "shell/analytics/AnalyticsComponent.h"
#include "shell/assets/AssetsConponent.h"
#include "shell/assets/IconComponent.h"
#include "shell/config/RemoteConfigComponent.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/date/DateDataComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/shop/ShopComponent.h"
#include "state/storage/StroageComponent.h"
#include "state/timer/TimerComponent.h"
#include "state/train/TrainComponent.h"
#include "ui/guide/GuideComponent.h"
#include "ui/pool/ItemObjectPoolComponent.h"

namespace Lumenfall {
namespace {

// Each member in the order of the registry: the framework's first, then the game's.
template <class Visit>
void EachMember(Visit visit) {
  // A pointer added to GameEntry needs a visit in this list too; without one it is neither filled
  // at the start nor cleared at the end, and would outlive its component.
  visit(GameEntry::Base);
  visit(GameEntry::Config);
  visit(GameEntry::DataNode);
  visit(GameEntry::DataTable);
  visit(GameEntry::Debugger);
  visit(GameEntry::Download);
  visit(GameEntry::Entity);
  visit(GameEntry::Event);
  visit(GameEntry::Fsm);
  visit(GameEntry::Network);
  visit(GameEntry::ObjectPool);
  visit(GameEntry::Procedure);
  visit(GameEntry::Resource);
  visit(GameEntry::Scene);
  visit(GameEntry::Setting);
  visit(GameEntry::Sound);
  visit(GameEntry::UI);
  visit(GameEntry::WebRequest);

  visit(GameEntry::MyGameData);
  visit(GameEntry::MyAssets);
  visit(GameEntry::MyItem);
  visit(GameEntry::MyTimer);
  visit(GameEntry::MyShop);
  visit(GameEntry::MyCDT);
  visit(GameEntry::MyDate);
  visit(GameEntry::Ad);
  visit(GameEntry::RemoteConfig);
  visit(GameEntry::Analytics);
  visit(GameEntry::Character);
  visit(GameEntry::Icon);
  visit(GameEntry::Property);
  visit(GameEntry::Bag);
  visit(GameEntry::Equip);
  visit(GameEntry::MyStroage);
  visit(GameEntry::MyTrain);
  visit(GameEntry::MyGuide);
}

}  // namespace

void FillGameEntry() {
  // The template parameter is deduced from the declared type of each member, so a BagComponent
  // pointer leads to Find<BagComponent>. The reference matters: a pointer taken by value would
  // leave the registry untouched.
  EachMember([]<class Component>(Component*& member) { member = FrameworkComponent::Find<Component>(); });
}

void ClearGameEntry() {
  // The type plays no part here, so one generic visitor does for all the members.
  EachMember([](auto*& member) { member = nullptr; });
}

}  // namespace Lumenfall
