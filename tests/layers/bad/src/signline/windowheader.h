#pragma once
#include "signline/windows/cells.h"
#include "ui/picturebox.h"
#include "keyboard/keys.h"
