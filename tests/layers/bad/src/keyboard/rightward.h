#pragma once
#include "dictionary/search.h"
