/*
 * Hands the factory of the showcase application to the host's runner.
 */
#include "host/Program.h"
#include "tools/showcase/Showcase.h"

int main(int argc, char** argv) {
  return host::run({"showcase", "Showcase", "Shows what the engine can draw.", showcase::start},
                   argc, argv);
}
