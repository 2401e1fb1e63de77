#pragma once

// The analytics hook. No service stands behind it, and nothing is collected.
namespace talkdata {

inline void init() {}

}  // namespace talkdata
