/*
 * Builds one playable game on an engine of its own: first the framework's components, then the
 * game's, then the registry that points at them, the UI groups, the procedures and the start
 * screen. The order carries the dependencies, since the UI groups and the procedures are added
 * through GameEntry, which FillGameEntry has to fill first. GameEntry is shared by the whole
 * program, so a failed construction and the destructor both clear it. Once built, the procedures
 * carry start-up on from ProcedureLaunch to ProcedureMain, and ReachedMain tells when that is
 * done.
 */
#include "app/Game.h"

#include <stdexcept>

#include "app/GameEntryFiller.h"
#include "app/procedures/ProcedureChangeScene.h"
#include "app/procedures/ProcedureLaunch.h"
#include "app/procedures/ProcedureMain.h"
#include "app/procedures/ProcedurePreload.h"
#include "app/procedures/ProcedureSplash.h"
#include "data/CacheDataTableComponent.h"
#include "engine/scene/Node.h"
#include "engine/templates/AssetLibrary.h"
#include "engine/widgets/Canvas.h"
#include "framework/Framework.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/ads/AdComponent.h"
#include "shell/analytics/AnalyticsComponent.h"
#include "shell/assets/AssetsConponent.h"
#include "shell/assets/IconComponent.h"
#include "shell/config/RemoteConfigComponent.h"
#include "shell/ui/UIExtension.h"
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
#include "ui/form/UGuiGroupHelper.h"
#include "ui/guide/GuideComponent.h"
#include "ui/pool/ItemObjectPoolComponent.h"

namespace Lumenfall {
namespace {

// An absent name gives an empty result and is no error. A name that LanguageNamed does not know
// throws instead, so that a mistyped choice is not taken for no choice.
std::optional<Language> ChosenLanguage(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const std::optional<Language> language = LanguageNamed(*name);
  if (!language) throw std::runtime_error("Unknown language '" + *name + "': English, Chinese or Traditional.");
  return language;
}

// The state components start, and so hear the hand-shake, in the order in which it names them.
void AddGameComponents(Node& parent) {
  Node& node = parent.AddChild("GameEntry");
  node.Add<CacheDataTableComponent>();
  node.Add<AssetsConponent>();
  node.Add<IconComponent>();
  node.Add<ItemObjectPoolComponent>();
  node.Add<RemoteConfigComponent>();
  node.Add<AdComponent>();
  node.Add<AnalyticsComponent>();
  node.Add<TimerComponent>();
  node.Add<DateDataComponent>();
  node.Add<EquipmentComponent>();
  node.Add<PropertyComponent>();
  node.Add<CharacterComponent>();
  node.Add<BagComponent>();
  node.Add<StroageComponent>();
  node.Add<TrainComponent>();
  node.Add<ShopComponent>();
  node.Add<GameDataComponent>();
  node.Add<GuideComponent>();
}

void AddProcedures(ProcedureComponent& procedures) {
  procedures.AddProcedure<ProcedureLaunch>();
  procedures.AddProcedure<ProcedureSplash>();
  procedures.AddProcedure<ProcedurePreload>();
  procedures.AddProcedure<ProcedureMain>();
  procedures.AddProcedure<ProcedureChangeScene>();
}

void AddStartScreen(Engine& engine) {
  // The screen has to be in the tree before the procedures reach ProcedurePreload, which looks
  // under the root for the LoadingPage and throws without it.
  Node& screen = engine.Assets().TemplateNamed(Game::kStartScreenTemplate)->Instantiate(engine.Root());
  screen.GetOrAdd<Canvas>().SetSortingOrder(Game::kStartScreenOrder);
}

}  // namespace

Game::Game(const Platform& platform, const GameOptions& options) : m_engine(platform) {
  try {
    Node& root = m_engine.Root();
    // ChosenLanguage runs while the arguments are evaluated, so an unknown language throws before
    // CreateFramework is entered.
    CreateFramework(root, {options.dataDir, ChosenLanguage(options.language)});
    AddGameComponents(root);
    FillGameEntry();
    GameEntry::UI->AddUIGroup<UGuiGroupHelper>(UIExtension::kDefaultGroup, kDefaultGroupDepth);
    GameEntry::UI->AddUIGroup<UGuiGroupHelper>(UIExtension::kPopupGroup, kPopupGroupDepth);
    AddProcedures(*GameEntry::Procedure);
    AddStartScreen(m_engine);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the registry is cleared here. m_engine
    // still exists at this point and is destroyed as the exception leaves.
    ClearGameEntry();
    throw;
  }
}

Game::~Game() {
  // The components go with the engine; nothing may reach them through the registry after that.
  ClearGameEntry();
}

// The null test makes the answer false once the registry has been cleared.
bool Game::ReachedMain() const { return GameEntry::Procedure && GameEntry::Procedure->IsIn<ProcedureMain>(); }

}  // namespace Lumenfall
