// The shell's dialogs place their controls with the forms' dialog helpers.
#pragma once

#include "ui/forms/dialog_controls.h"
