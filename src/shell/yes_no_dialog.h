// A question with a yes and a no button; the base of the pause, quit and rating dialogs.
#pragma once

#include <functional>

#include "shell/dialog.h"

class YesNoDialog : public Dialog {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    virtual void OnYesClick();
    virtual void OnNoClick();

private:
    void Answer(const std::function<void()>& listener);
};
