#pragma once

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"
#include "tools/bake/Baker.h"

// A fixture with a folder of sources and the folder that they are baked into.
class BakeFixture : public testing::Test {
 protected:
  // A source that must be rejected, and how the one error begins.
  struct BadSource {
    std::string name;
    std::string text;
    std::string error;
  };

  void write(const std::string& name, const std::string& text) {
    _folder.write("in/" + name, text);
  }
  void remove(const std::string& name) { std::filesystem::remove(_folder.path() / "in" / name); }
  std::string output(const std::string& name) const { return _folder.path() / "out" / name; }
  std::string read(const std::string& name) const { return engine::readAsset(output(name)); }
  bool exists(const std::string& name) const { return engine::assetExists(output(name)); }

  bake::Report bakeAll() { return bake::bakeFolder(_folder.path() / "in", _folder.path() / "out"); }

  // The sources that were baked anew.
  std::set<std::string> bakeSoundly() {
    const bake::Report report = bakeAll();
    EXPECT_THAT(report.errors, testing::IsEmpty());
    return report.baked;
  }

  void expectRejected(const std::vector<BadSource>& cases) {
    for (const auto& [name, text, error] : cases) {
      write(name, text);
      EXPECT_THAT(bakeAll().errors, testing::ElementsAre(testing::StartsWith(error))) << text;
      remove(name);
    }
  }

 private:
  TempFolder _folder;
};
