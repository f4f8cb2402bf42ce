/*
 * Loads the list-item templates on request and keeps them by path, and answers the two game-data
 * questions with events. Each template that arrives goes through StoreItemTemplate, which
 * announces the end when the set is complete. The constructor only records the page paths and
 * loads nothing.
 */
#include "shell/assets/AssetsConponent.h"

#include "engine/core/Log.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"
#include "shell/messages/StartupMessages.h"

namespace Lumenfall {
namespace {

constexpr int kItemLoadPriority = 1000000;

}  // namespace

AssetsConponent::AssetsConponent() {
  for (const char* page :
       {"Storage/StorageView", "Tavern/TavernView", "Battle/BattleView", "Main/ShopUIForm", "Furnace/FurnaceView"}) {
    MainViewDependentAssets.push_back({AssetUtil::GetUIFormAsset(page)});
  }
}

void AssetsConponent::Start() {
  EventComponent& events = *GameEntry::Event;
  // Both answers are queued, so each arrives only when every other handler of its question has run.
  events.Subscribe<ReadyInitiaGameDataEventArgs>(
      this, [this] { GameEntry::Event->Fire(this, ReadyInitiaGameDataFinishedEventArgs::Create(this)); });
  events.Subscribe<StartInitGameDataEventArgs>(
      this, [this] { GameEntry::Event->Fire(this, InitiaGameDataFinishedEventArgs::Create(this)); });
  events.Subscribe<RequestLoadShopUIFormDependentAssetsEventArgs>(this, [this] { LoadItemTemplates(); });
}

TemplateRef AssetsConponent::GetAssets(std::string_view path) const {
  // The map's std::less<> comparator lets find take the view directly, without building a string.
  const auto found = AllAssets.find(path);
  return found == AllAssets.end() ? nullptr : found->second;
}

void AssetsConponent::LoadItemTemplates() {
  for (const char* name : AllUIItemsAssets) {
    const std::string path = AssetUtil::GetUIItemAsset(name);
    // The callbacks copy the path because the loop's own string ends with each pass, while the
    // load may still be running.
    GameEntry::Resource->LoadTemplate(
        this, path, kItemLoadPriority, [this, path](const TemplateRef& loaded) { StoreItemTemplate(path, loaded); },
        [this, path](const std::string& error) {
          // A failed item does not enter AllAssets, so the set stays incomplete and the finished
          // event does not fire unless a later request loads the item.
          Log::Error("{}", error);
          LoadFailed.Emit(path, error);
        });
  }
}

void AssetsConponent::StoreItemTemplate(const std::string& path, const TemplateRef& loaded) {
  // emplace keeps an existing entry and reports false, so loading a path again neither replaces
  // its template nor repeats the event. With 13 names, the event comes with the 13th new path, in
  // whatever order they arrive.
  if (AllAssets.emplace(path, loaded).second && AllAssets.size() == AllUIItemsAssets.size()) {
    GameEntry::Event->FireNow(this, LoadShopUIFormDependentAssetsFinishedEventArgs::Create(this));
  }
}

}  // namespace Lumenfall
