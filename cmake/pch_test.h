// The test executables' precompiled headers: the game's, and GoogleTest.
#include "cmake/pch.h"

#include <gtest/gtest.h>
