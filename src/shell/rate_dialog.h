// "Rate the game?": yes opens this game's store page and remembers that it was rated, no asks again later.
#pragma once

#include <string>

#include "shell/yes_no_dialog.h"

class RateDialog : public YesNoDialog {
public:
    std::string storeAddress;  // a build setting (StorePage::ReadAddress)

    void OnYesClick() override;
    void OnNoClick() override;
};
