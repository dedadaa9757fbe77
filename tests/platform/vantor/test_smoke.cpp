#include <gtest/gtest.h>
#include "platform/vantor/Flussi.h"
TEST(Flussi, Smoke) { vantor::TFlussoMemoria m; m.ScriviInteger(5); EXPECT_EQ(m.Dimensione(), 4); }
