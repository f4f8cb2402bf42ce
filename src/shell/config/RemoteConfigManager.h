/*
 * Keeps configuration values by name and type behind an interface, with one source whose values
 * are built in. The typed getters of that source all end in one template, which looks the key up
 * and checks the stored type. Listeners hear of new values through a signal on the base.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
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
  // A source with nothing to fetch inherits this, so a fetch on the built-in values neither
  // changes them nor emits the signal.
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
  // The class is final, so this virtual call can only reach the override below.
  EditorRemoteConfigManager() { initConfig(); }

  void initConfig() override { m_values = {{"adDelay", 100}, {"adCd", 100}, {"adMaxGames", 2}}; }
  std::string getStringByKey(const std::string& key) const override { return Get<std::string>(key, "text"); }
  int getIntByKey(const std::string& key) const override { return Get<int>(key, "int"); }
  double getDoubleByKey(const std::string& key) const override { return Get<double>(key, "double"); }
  bool getBooleanByKey(const std::string& key) const override { return Get<bool>(key, "bool"); }

 private:
  template <class Value>
  Value Get(const std::string& key, const char* typeName) const {
    const auto found = m_values.find(key);
    // Nothing is converted: "adCd" is stored as an int, so getDoubleByKey("adCd") gets null here
    // and throws, just as an unknown key does.
    const Value* value = found == m_values.end() ? nullptr : std::get_if<Value>(&found->second);
    if (!value) throw std::out_of_range(fmt::format("remote configuration: no {} value '{}'", typeName, key));
    return *value;
  }

  std::map<std::string, std::variant<int, double, bool, std::string>> m_values;
};

}  // namespace Lumenfall
