#pragma once

namespace engine {

// What a host runs. Background and foreground always come in pairs, after the launch.
class Application {
 public:
  virtual ~Application() = default;

  // Sets the director up and runs the first scene. Answering false ends the process.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
