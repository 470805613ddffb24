// A message with one button.
#pragma once

#include <functional>

#include "shell/dialog.h"

class OkDialog : public Dialog {
public:
    std::function<void()> onOkClick;

    virtual void OnOkClick();
};
