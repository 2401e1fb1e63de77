#include "host/ninja-runner/NinjaRunner.h"

#include "GameApp.h"
#include "engine/base/HostBridge.h"
#include "host/Dialogs.h"

namespace host {
namespace {

void offer(const char* name, void (*method)()) {
  engine::setHostMethod(name, [method] {
    method();
    return std::string();
  });
}

}  // namespace

void offerHostMethods() {
  offer("LoginGame", LoginSuc);  // a desktop has no account to log in to
  offer("showExitGameDialog", [] { showExitDialog(doExitGame); });
}

std::unique_ptr<engine::Application> startNinjaRunner() {
  offerHostMethods();
  return startApplication();
}

}  // namespace host
