#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "framework/procedure/ProcedureComponent.h"

namespace Lumenfall {

class LoadingPage;
struct InitiaGameDataFinishedEventArgs;
struct LoadConfigFailureEventArgs;
struct LoadConfigSuccessEventArgs;
struct LoadDataTableFailureEventArgs;
struct LoadDataTableSuccessEventArgs;
struct LoadIconSuccessEventArgs;
struct LoadShopUIFormDependentAssetsFinishedEventArgs;
struct ReadyInitiaGameDataFinishedEventArgs;

// Loads the tables, atlases and templates while it moves the loading bar, then runs the game-data hand-shake. The
// first asset that fails is named on the loading page, which would otherwise wait for ever.
class ProcedurePreload : public ProcedureBase {
 public:
  static constexpr char kItemTemplatesKey[] = "ShopUIFormDependentAssets";

  void OnEnter() override;
  void OnUpdate(float elapseSeconds) override;
  void OnLeave() override;

 private:
  void PreloadResources();
  void LoadDataTable(std::string_view dataTableName, bool fromBytes);
  void LoadPageTemplates();
  void MarkLoaded(const std::string& key, bool advancesBar);
  void ReportFailure(std::string_view assetPath, std::string_view reason);
  bool IsMine(const std::any& userData) const;

  void OnLoadConfigSuccess(const LoadConfigSuccessEventArgs& message);
  void OnLoadConfigFailure(const LoadConfigFailureEventArgs& message);
  void OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& message);
  void OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& message);
  void OnLoadIconSuccess(const LoadIconSuccessEventArgs& message);
  void OnLoadItemTemplatesFinished(const LoadShopUIFormDependentAssetsFinishedEventArgs& message);
  void OnReadyInitiaGameDataFinished(const ReadyInitiaGameDataFinishedEventArgs& message);
  void OnInitiaGameDataFinished(const InitiaGameDataFinishedEventArgs& message);

  std::map<std::string, bool, std::less<>> m_LoadedFlag;
  bool m_isInitGameData = false;
  Handle<LoadingPage> loadingPage;
  // Steps done and steps in all; the bar shows their ratio until everything is in.
  int curProgress = 0;
  int maxProgress = 0;
};

}  // namespace Lumenfall
