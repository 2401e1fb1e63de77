/*
 * Hands the gold-catching application's names and start function to the shared host::run.
 */
#include "host/Program.h"
#include "host/gold-catcher/GoldCatcher.h"

int main(int argc, char** argv) {
  return host::run({"gold-catcher", "Gold Catcher", "A game of catching falling gold.",
                    host::GoldCatcher::start},
                   argc, argv);
}
