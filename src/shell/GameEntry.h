/*
 * Gives all code one global way to reach the running game's components, as in
 * GameEntry::Character->Get(id), without handing them through every call. It holds only pointers
 * to forward-declared classes, so including it brings in no component's header.
 */
#pragma once

namespace Lumenfall {

// A pointer member needs no more than the name of its class. Each name must match the real class
// letter for letter, AssetsConponent and StroageComponent included, because a different spelling
// would declare another, unrelated class.
class AdComponent;
class AnalyticsComponent;
class AssetsConponent;
class BagComponent;
class BaseComponent;
class CacheDataTableComponent;
class CharacterComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DateDataComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EquipmentComponent;
class EventComponent;
class FsmComponent;
class GameDataComponent;
class GuideComponent;
class IconComponent;
class ItemObjectPoolComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class PropertyComponent;
class RemoteConfigComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class ShopComponent;
class SoundComponent;
class StroageComponent;
class TimerComponent;
class TrainComponent;
class UIComponent;
class WebRequestComponent;

// The components of the running game. app/GameEntryFiller sets them before any component starts and clears them when
// the game ends; nothing else writes them. Include the header of the component that you use.
struct GameEntry {
  // Being inline, each pointer is one object shared by all source files and needs no definition
  // elsewhere. Static storage starts at null, so using a component before it is set dereferences a
  // null pointer.
  static inline BaseComponent* Base;
  static inline ConfigComponent* Config;
  static inline DataNodeComponent* DataNode;
  static inline DataTableComponent* DataTable;
  static inline DebuggerComponent* Debugger;
  static inline DownloadComponent* Download;
  static inline EntityComponent* Entity;
  static inline EventComponent* Event;
  static inline FsmComponent* Fsm;
  static inline NetworkComponent* Network;
  static inline ObjectPoolComponent* ObjectPool;
  static inline ProcedureComponent* Procedure;
  static inline ResourceComponent* Resource;
  static inline SceneComponent* Scene;
  static inline SettingComponent* Setting;
  static inline SoundComponent* Sound;
  static inline UIComponent* UI;
  static inline WebRequestComponent* WebRequest;

  // The member names don't always follow the class: MyCDT is the CacheDataTableComponent and Equip
  // the EquipmentComponent. These are plain pointers, so the struct itself destroys nothing.
  static inline GameDataComponent* MyGameData;
  static inline AssetsConponent* MyAssets;
  static inline ItemObjectPoolComponent* MyItem;
  static inline TimerComponent* MyTimer;
  static inline ShopComponent* MyShop;
  static inline CacheDataTableComponent* MyCDT;
  static inline DateDataComponent* MyDate;
  static inline AdComponent* Ad;
  static inline RemoteConfigComponent* RemoteConfig;
  static inline AnalyticsComponent* Analytics;
  static inline CharacterComponent* Character;
  static inline IconComponent* Icon;
  static inline PropertyComponent* Property;
  static inline BagComponent* Bag;
  static inline EquipmentComponent* Equip;
  static inline StroageComponent* MyStroage;
  static inline TrainComponent* MyTrain;
  static inline GuideComponent* MyGuide;
};

}  // namespace Lumenfall
