// Draws baked assets into a PNG, to look at while making them.

#include <CLI/CLI.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/gfx/Canvas.h"
#include "engine/scene/Director.h"
#include "tools/preview/Exhibits.h"

namespace {

using namespace engine;

// Limit in pixels for the longer side of the picture; photograph lowers the zoom to keep to it.
constexpr float LARGEST_SIDE = 8192;
constexpr Logger previewLog{"preview"};

struct Output {
  std::string path;
  float zoom = 1;
  std::string background = "#6f7fa8";
};

void describeOptions(CLI::App& app, Output& output, preview::Options& options) {
  app.add_option("output", output.path, "The PNG to write")->required();
  app.add_option("assets", options.assets,
                 "Baked pictures, sheets, layouts, armatures, particles or maps, as the code names "
                 "them. Several are drawn over each other")
      ->required();
  // The check refuses a zoom of zero, which would leave a picture without pixels.
  app.add_option("--zoom", output.zoom, "Pixels a point")->check(CLI::PositiveNumber);
  app.add_option("--background", output.background, "As #rrggbb");
  app.add_option("--time", options.seconds, "Layouts, particles: seconds to let them move first");
  app.add_option("--movement", options.movements, "Armatures: only these movements");
  app.add_option("--poses", options.poses, "Armatures: poses in a strip")->check(CLI::Range(1, 64));
  app.add_option("--cell", options.cell, "Armatures: width and height for each pose")->expected(2);
  app.add_option("--show", options.shown, "Layouts: tags or names to show");
  app.add_option("--hide", options.hidden, "Layouts: tags or names to hide");
  app.add_option("--text", options.texts, "Layouts: ID=TEXT");
}

// The assets share one parent, and its content size grows to the greatest width and the greatest
// height among them. Starting from 1 x 1 keeps both sides above zero, as photograph divides by the
// longer one.
Node* exhibitAll(const preview::Options& options) {
  Node* all = Node::create();
  Rect bounds{{}, {1, 1}};
  for (const std::string& asset : options.assets) {
    Node* exhibit = preview::exhibit(asset, options);
    bounds = bounds.including({exhibit->getContentSize().width, exhibit->getContentSize().height});
    all->addChild(exhibit);
  }
  all->setContentSize(bounds.size);
  return all;
}

bool photograph(Node& subject, const Output& output) {
  const Size size = subject.getContentSize();
  // A subject of 2048 x 1024 points at zoom 8 would be 16384 pixels wide, so the zoom drops to
  // 8192 / 2048 = 4 and the picture becomes 8192 x 4096.
  const float zoom = std::min(output.zoom, LARGEST_SIDE / std::max(size.width, size.height));
  const int width = static_cast<int>(std::ceil(size.width * zoom));
  const int height = static_cast<int>(std::ceil(size.height * zoom));
  const Color background = Json::parse('"' + output.background + '"', "--background").as<Color>();

  const auto canvas = Canvas::openOffscreen(width, height);
  Renderer& renderer = canvas->renderer();
  renderer.beginFrame(size, width, height);
  renderer.fillRect({{}, size}, {.tint = background});
  subject.visit(renderer, {});
  renderer.endFrame();
  // The background's own fill is a draw call too, so one is taken off the count.
  fmt::print("{}: {} x {}, {} draw calls\n", output.path, width, height,
             renderer.statistics().drawCalls - 1);
  return renderer.readPixels().savePng(output.path);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws baked assets into a PNG");
  Output output;
  preview::Options options;
  describeOptions(app, output, options);
  CLI11_PARSE(app, argc, argv);

  // The engine only logs what is missing, and draws on.
  static bool hasFailed = false;
  // Set before the assets load, so that their errors count as well. The flag is static because the
  // lambda captures nothing. One error makes the exit code a failure, even if the PNG is written.
  setLogSink([](LogLevel level, std::string_view tag, std::string_view text) {
    printLogLine(level, tag, text);
    hasFailed |= level == LogLevel::Error;
  });
  try {
    // Neither failure returns a code here: each is logged as an error, and the sink above turns
    // that into the exit code.
    if (!photograph(*exhibitAll(options), output)) previewLog.error("cannot write {}", output.path);
  } catch (const std::runtime_error& error) {
    previewLog.error("{}", error.what());
  }
  return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
