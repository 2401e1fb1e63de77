#pragma once

#include "tools/stress/Case.h"

// Each ordeal is a list of cases, in a short form for every change and a long one for now and then.
namespace stress {

enum class Form { Short, Long };

Cases monkeyCases(Form form);
Cases killCases(Form form);
Cases keyCases(Form form);
Cases diskCases(Form form);
Cases assetCases(Form form);
Cases threadCases(Form form);

}  // namespace stress
