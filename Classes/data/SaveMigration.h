#pragma once

// Brings the store from a save version of 0 or more up to the current one. Each step is atomic.
void migrateSave(int version);
