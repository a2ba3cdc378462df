/*
 * Journals social calls and posts the answers to the scene under their owner, so a callback does
 * not run inside the call that asked for it.
 */
#include "platform/standins/social_network.h"

#include "platform/scene/scene.h"
#include "platform/standins/journal.h"

namespace drophop {
namespace {

constexpr std::string_view Service = "social";

SceneLocal<bool> isInitialized;

}  // namespace

bool SocialNetwork::IsInitialized() { return *isInitialized; }

void SocialNetwork::Init(const Tracked& owner, Action onComplete) {
  Journal::Record(Service, "init");
  // The flag is set before the callback, which can thus rely on IsInitialized. If the owner goes
  // first, neither happens.
  Scene::Post(owner, [onComplete = std::move(onComplete)] {
    *isInitialized = true;
    onComplete();
  });
}

void SocialNetwork::ActivateApp() { Journal::Record(Service, "activateApp"); }

void SocialNetwork::LogIn(const Tracked& owner, std::string_view readPermissions,
                          std::function<void(const std::string&)> answer) {
  Journal::Record(Service, "logIn", "", {{"permissions", readPermissions}});
  Scene::Post(owner, [answer = std::move(answer)] { answer("local-user"); });
}

}  // namespace drophop
