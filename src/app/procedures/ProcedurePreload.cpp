/*
 * Starts all the start-up loads at once and gathers their results in m_LoadedFlag, one entry per
 * asset. Success handlers turn entries true, and OnUpdate polls the map until none is false. Then
 * a hand-shake of events runs: ready, ready finished, start, finished, after which the saved
 * records are read and m_isInitGameData lets OnUpdate change to ProcedureMain. A failure is shown
 * on the loading page and its entry stays false, so the procedure goes no further.
 */
#include "app/procedures/ProcedurePreload.h"

#include <algorithm>
#include <stdexcept>

#include "app/procedures/ProcedureMain.h"
#include "app/procedures/SavedRecords.h"
#include "data/DataTableExtension.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/UnusedComponents.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "shell/analytics/StatUtil.h"
#include "shell/assets/AssetUtil.h"
#include "shell/assets/AssetsConponent.h"
#include "shell/assets/IconComponent.h"
#include "shell/config/RemoteConfigComponent.h"
#include "shell/messages/StartupMessages.h"
#include "ui/main/LoadingPage.h"

namespace Lumenfall {

void ProcedurePreload::OnEnter() {
  Node* page = Engine::Current().Root().Find(LoadingPage::kNodeName);
  if (!page) throw std::logic_error("The scene has no LoadingPage.");
  loadingPage = &page->Require<LoadingPage>();
  curProgress = 0;
  Log::Info("进入预加载流程开始加载资源");

  // The handlers are in place before PreloadResources starts the loads, so that a result that
  // arrives during that call is not missed.
  EventComponent& events = *GameEntry::Event;
  events.Subscribe(this, &ProcedurePreload::OnLoadConfigSuccess);
  events.Subscribe(this, &ProcedurePreload::OnLoadConfigFailure);
  events.Subscribe(this, &ProcedurePreload::OnLoadDataTableSuccess);
  events.Subscribe(this, &ProcedurePreload::OnLoadDataTableFailure);
  events.Subscribe(this, &ProcedurePreload::OnLoadIconSuccess);
  events.Subscribe(this, &ProcedurePreload::OnLoadItemTemplatesFinished);
  GameEntry::Icon->LoadFailed.Connect(
      this, [this](const std::string& path, const std::string& reason) { ReportFailure(path, reason); });
  GameEntry::MyAssets->LoadFailed.Connect(
      this, [this](const std::string& path, const std::string& reason) { ReportFailure(path, reason); });

  m_isInitGameData = false;
  // Has to come before PreloadResources, which enters a false flag for each load; clearing later
  // would drop them, and an empty map counts as everything loaded.
  m_LoadedFlag.clear();
  PreloadResources();

  KeyValueStore& prefs = GameEntry::Setting->Prefs();
  if (prefs.GetInt("FirstStart_0") == 0) {
    prefs.SetInt("FirstStart_0", 1);
    StatUtil::onEvent("FirstStart", {{"Enter", "0"}});
    Log::Info("首次进入游戏打点_0");
  }
}

void ProcedurePreload::PreloadResources() {
  // No flag is entered for this request, so start-up does not wait for its answer.
  GameEntry::RemoteConfig->fetchConfig();
  for (const std::string& name : AssetUtil::GetDataTableNames()) {
    ++maxProgress;
    LoadDataTable(name, true);
  }
  LoadDataTable("UIForm", false);
  for (const std::string& atlas : AssetUtil::GetSpriteAtlas()) {
    ++maxProgress;
    m_LoadedFlag[atlas] = false;
    GameEntry::Icon->LoadSpriteAtlas(atlas, static_cast<const void*>(this));
  }
  ++maxProgress;
  // Set before the event below is fired, because an answer given during FireNow would otherwise be
  // overwritten with false and the wait would not end.
  m_LoadedFlag[kItemTemplatesKey] = false;
  LoadPageTemplates();
  GameEntry::Event->FireNow(this, RequestLoadShopUIFormDependentAssetsEventArgs::Create(this));
}

void ProcedurePreload::LoadDataTable(std::string_view dataTableName, bool fromBytes) {
  const std::string path = AssetUtil::GetDataTableAsset(dataTableName, fromBytes);
  // The path is the key that OnLoadDataTableSuccess marks by its asset name. The two strings have
  // to be equal, or the success adds a second entry and this one stays false.
  m_LoadedFlag[path] = false;
  // The pointer to this procedure travels with the request and comes back in the message, where
  // IsMine tests it.
  DataTableExtension::LoadDataTable(*GameEntry::DataTable, dataTableName, path, static_cast<const void*>(this));
}

void ProcedurePreload::LoadPageTemplates() {
  std::vector<AssetsConponent::PageAsset>& pages = GameEntry::MyAssets->MainViewDependentAssets;
  for (size_t i = 0; i < pages.size(); ++i) {
    ++maxProgress;
    // A copy, since the callbacks below run after this loop has moved on and capture the path by
    // value.
    const std::string path = pages[i].path;
    m_LoadedFlag[path] = false;
    GameEntry::Resource->LoadTemplate(
        this, path, ResourceComponent::kDefaultPriority,
        [this, i, path](const TemplateRef& loaded) {
          // The page is found again by its index, so the list must keep its order and must not
          // shrink while loads are pending.
          GameEntry::MyAssets->MainViewDependentAssets[i].loaded = loaded;
          MarkLoaded(path, false);
        },
        [this, path](const std::string& error) {
          Log::Error("{}", error);
          ReportFailure(path, error);
        });
  }
}

bool ProcedurePreload::IsMine(const std::any& userData) const {
  // The cast to const void* matches the one made when the load was requested: std::any tells types
  // apart exactly, so a pointer of another type would not match.
  return Holds(userData, static_cast<const void*>(this));
}

void ProcedurePreload::MarkLoaded(const std::string& key, bool advancesBar) {
  m_LoadedFlag[key] = true;
  // Page templates stop here: they release the wait in OnUpdate but do not move the bar.
  if (!advancesBar) return;
  ++curProgress;
  // Four steps of ten show 0.4. Both casts come before the division, as whole numbers would give 0
  // until the last step.
  loadingPage->UpdateProgress(static_cast<float>(curProgress) / static_cast<float>(maxProgress));
}

void ProcedurePreload::ReportFailure(std::string_view assetPath, std::string_view reason) {
  // The page is held by a handle, and a failure that finds none is not shown.
  if (loadingPage) loadingPage->ShowFailure(assetPath, reason);
}

void ProcedurePreload::OnUpdate(float) {
  // Runs every frame, and one unfinished or failed asset is enough to hold back everything below.
  if (std::ranges::any_of(m_LoadedFlag, [](const auto& flag) { return !flag.second; })) return;
  // Sets the bar to full outright, whatever ratio the counted steps had reached.
  loadingPage->UpdateProgress(1);
  EventComponent& events = *GameEntry::Event;
  // The subscription is the guard that makes the hand-shake begin once.
  if (!events.Check(this, &ProcedurePreload::OnReadyInitiaGameDataFinished)) {
    // Subscribed before the event is fired, so the answer finds its handler. On later frames Check
    // finds the subscription and the event is not fired again.
    events.Subscribe(this, &ProcedurePreload::OnReadyInitiaGameDataFinished);
    events.Fire(this, ReadyInitiaGameDataEventArgs::Create(this));
  }
  // Set by OnInitiaGameDataFinished at the end of the hand-shake; until then each frame comes back
  // here and stays.
  if (m_isInitGameData) ChangeState<ProcedureMain>();
}

// The event handlers and both LoadFailed callbacks refer to this object, so they are removed on
// the way out. That also removes the subscription that guards the hand-shake, so another entry
// would start it afresh.
void ProcedurePreload::OnLeave() {
  GameEntry::Event->UnsubscribeAll(this);
  GameEntry::Icon->LoadFailed.Disconnect(this);
  GameEntry::MyAssets->LoadFailed.Disconnect(this);
  Log::Info("资源加载完毕离开预加载流程");
}

void ProcedurePreload::OnLoadConfigSuccess(const LoadConfigSuccessEventArgs& message) {
  if (!IsMine(message.UserData)) return;
  MarkLoaded(message.ConfigAssetName, true);
  Log::Info("Load config '{}' OK.", message.ConfigAssetName);
}

void ProcedurePreload::OnLoadConfigFailure(const LoadConfigFailureEventArgs& message) {
  if (!IsMine(message.UserData)) return;
  Log::Error("Can not load config '{}' from '{}' with error message '{}'.", message.ConfigAssetName,
             message.ConfigAssetName, message.ErrorMessage);
  ReportFailure(message.ConfigAssetName, message.ErrorMessage);
}

void ProcedurePreload::OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& message) {
  // Other callers may load tables too, and their messages reach this handler as well; marking
  // those would add foreign keys and move the bar.
  if (!IsMine(message.UserData)) return;
  MarkLoaded(message.DataTableAssetName, true);
  Log::Info("Load data table '{}' OK.", message.DataTableAssetName);
}

void ProcedurePreload::OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& message) {
  if (!IsMine(message.UserData)) return;
  Log::Error("Can not load data table '{}' from '{}' with error message '{}'.", message.DataTableAssetName,
             message.DataTableAssetName, message.ErrorMessage);
  ReportFailure(message.DataTableAssetName, message.ErrorMessage);
}

void ProcedurePreload::OnLoadIconSuccess(const LoadIconSuccessEventArgs& message) {
  if (!IsMine(message.UserData)) return;
  MarkLoaded(message.AtlasName, true);
  Log::Info("Load Icon Sprite Atlas '{}' OK.", message.AtlasName);
}

void ProcedurePreload::OnLoadItemTemplatesFinished(const LoadShopUIFormDependentAssetsFinishedEventArgs&) {
  // This message is not matched against a sender: any finish of the item templates sets the one
  // flag.
  MarkLoaded(kItemTemplatesKey, true);
}

void ProcedurePreload::OnReadyInitiaGameDataFinished(const ReadyInitiaGameDataFinishedEventArgs&) {
  EventComponent& events = *GameEntry::Event;
  // The check keeps a repeated ready message from subscribing the same handler twice.
  if (!events.Check(this, &ProcedurePreload::OnInitiaGameDataFinished)) {
    events.Subscribe(this, &ProcedurePreload::OnInitiaGameDataFinished);
  }
  events.Fire(this, StartInitGameDataEventArgs::Create(this));
}

void ProcedurePreload::OnInitiaGameDataFinished(const InitiaGameDataFinishedEventArgs&) {
  // Comes before the flag: if a record cannot be read, the exception leaves the flag false and the
  // main view is not opened. The tables are loaded by now, which the check of equipment rows
  // depends on.
  ReadEverySavedRecord();
  m_isInitGameData = true;
}

}  // namespace Lumenfall
