/*
 * Holds the hero attribute totals twice, as named entries in DataDict and as plain fields, with
 * one table of name and member pairs tying the two together. The constructor, Set and Add all walk
 * that table, so a new attribute needs a field and a line in it.
 */
#include "data/AttributesData.h"

#include <utility>

namespace Lumenfall {
namespace {

constexpr std::pair<const char*, int AttributesData::*> kFields[] = {
    {"Hp", &AttributesData::Hp},           {"HpRecover", &AttributesData::HpRecover},
    {"Mp", &AttributesData::Mp},           {"MpRecover", &AttributesData::MpRecover},
    {"Physics", &AttributesData::Physics}, {"Fire", &AttributesData::Fire},
    {"Ice", &AttributesData::Ice},         {"Poison", &AttributesData::Poison},
};

}  // namespace

AttributesData::AttributesData() {
  for (const auto& [name, field] : kFields) DataDict[name] = 0;
}

// Set("Fire", 8) writes both DataDict["Fire"] and Fire. A name outside kFields lands in the map
// alone.
void AttributesData::Set(const std::string& name, int value) {
  DataDict[name] = value;
  for (const auto& [fieldName, field] : kFields) {
    if (name == fieldName) this->*field = value;
  }
}

void AttributesData::Add(const AttributesData& data) {
  for (const auto& [name, field] : kFields) {
    // The constructor seeds the eight names, so at() finds them even in an object that was never
    // set.
    DataDict[name] += data.DataDict.at(name);
    this->*field += data.*field;
  }
}

}  // namespace Lumenfall
