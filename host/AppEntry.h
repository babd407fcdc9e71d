// The app-init entry the host launches.
#pragma once

#include "tests/support/Headless.h"

namespace host {
eng::test::AppInitEntry appEntry();
}
