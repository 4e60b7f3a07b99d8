#include "pos/tests/PosTestFixture.h"
