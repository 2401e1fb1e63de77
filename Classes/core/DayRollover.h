#pragma once

// The one place where a new local day is noticed: it counts the login, resets the day's counters
// and draws the daily tasks. On the same day it does nothing.
void rollOverDay();
