#pragma once
#include "platform/dialogs.h"
