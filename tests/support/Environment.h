#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// While it lives, the environment variable holds this value.
class EnvironmentVariable {
 public:
  EnvironmentVariable(std::string name, const std::string& value) : _name(std::move(name)) {
    if (const char* before = std::getenv(_name.c_str())) _before = before;
    setenv(_name.c_str(), value.c_str(), /*overwrite=*/1);
    tzset();  // in case it is TZ
  }
  ~EnvironmentVariable() {
    _before ? setenv(_name.c_str(), _before->c_str(), 1) : unsetenv(_name.c_str());
    tzset();
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  std::string _name;
  std::optional<std::string> _before;
};
