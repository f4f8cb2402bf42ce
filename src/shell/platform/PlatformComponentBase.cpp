/*
 * Makes the backend on first use and holds the few operations that do more than pass a call on:
 * they remember answers, keep the login callback or pack parameters into one text.
 */
#include "shell/platform/PlatformComponentBase.h"

#include <strings.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/platform/JniComponent.h"

namespace Lumenfall {

PlatformInterface& PlatformComponentBase::Platform() {
  if (!mPlatform) {
    Log::Warning("Test Android Platform");
    // The class name is read only here, so a change to `mClassName` after the first use has no
    // effect.
    mPlatform = std::make_unique<JniComponent>(mClassName);
  }
  return *mPlatform;
}

void PlatformComponentBase::Login(PlatformCallback action) {
  // Keeps the first callback: if one is already waiting, the new one is dropped, though the login
  // is still asked for.
  mCallBacks.try_emplace("Login", std::move(action));
  Platform().Login(1);
}

std::string PlatformComponentBase::GetChannel() {
  // An empty answer is not remembered, so the next call asks the backend again.
  if (channel.empty()) channel = Platform().GetChannel();
  return channel;
}

std::string PlatformComponentBase::GetDeviceId() {
  if (deviceId.empty()) deviceId = Platform().GetDeviceId();
  return deviceId;
}

void PlatformComponentBase::SentTeaEvent(Text eventName, const std::map<std::string, std::string>& parameters) {
  std::string text;
  // Pairs come out in key order: a=1 and an empty b give "a|1|b|be_null" once the last bar is cut.
  // The check below is needed because `pop_back` on an empty string is undefined.
  for (const auto& [key, value] : parameters) text += fmt::format("{}|{}|", key, value.empty() ? "be_null" : value);
  if (!text.empty()) text.pop_back();
  Platform().SentTeaEvent(eventName, text);
}

// Looks only at the first word and ignores case, so "iPad Pro" matches and "Apple iPad" does not.
// The length is tested first because the word is a view, and the comparison could otherwise read
// past its end.
bool PlatformComponentBase::IsIpad(std::string_view deviceModel) {
  constexpr std::string_view kPrefix = "ipa";
  const auto words = Words(deviceModel);
  return !words.empty() && words[0].size() >= kPrefix.size() &&
         strncasecmp(words[0].data(), kPrefix.data(), kPrefix.size()) == 0;
}

}  // namespace Lumenfall
