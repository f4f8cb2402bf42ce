#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Signal.h"
#include "shell/analytics/LumenLogger.h"

namespace Lumenfall {

// A source of named values. A getter throws for a missing key, or for a value of another type.
class BaseRemoteConfigManager {
 public:
  virtual ~BaseRemoteConfigManager() = default;

  virtual void initConfig() = 0;
  virtual std::string getStringByKey(const std::string& key) const = 0;
  virtual int getIntByKey(const std::string& key) const = 0;
  virtual double getDoubleByKey(const std::string& key) const = 0;
  virtual bool getBooleanByKey(const std::string& key) const = 0;
  virtual void fetchConfig() {}

  void afterConfigChanged() {
    OnConfigChanged.Emit();
    LumenLogger::Log("Config", "config changed");
  }

  Signal<> OnConfigChanged;
};

// The built-in values, which never change.
class EditorRemoteConfigManager final : public BaseRemoteConfigManager {
 public:
  EditorRemoteConfigManager() { initConfig(); }

  void initConfig() override { m_values = {{"adDelay", 100}, {"adCd", 100}, {"adMaxGames", 2}}; }
  std::string getStringByKey(const std::string& key) const override { return std::get<std::string>(m_values.at(key)); }
  int getIntByKey(const std::string& key) const override { return std::get<int>(m_values.at(key)); }
  double getDoubleByKey(const std::string& key) const override { return std::get<double>(m_values.at(key)); }
  bool getBooleanByKey(const std::string& key) const override { return std::get<bool>(m_values.at(key)); }

 private:
  std::map<std::string, std::variant<int, double, bool, std::string>> m_values;
};

}  // namespace Lumenfall
