#pragma once
#include "ui/picturebox.h"
#include "platform/dialogs.h"
