/*
 * Adds the rating follow-up to the base answers, and only for an answer given while the dialog is
 * showing.
 */
#include "shell/rate_dialog.h"

#include "progress/cutils.h"
#include "progress/utils.h"
#include "shell/store_page.h"

void RateDialog::OnYesClick() {
    if (!IsShowing()) return;
    const std::string address = storeAddress;  // the close may already have taken the dialog
    YesNoDialog::OnYesClick();
    StorePage::Open(address);
    CUtils::SetRateGame();
}

void RateDialog::OnNoClick() {
    // Read first, because the base answer may close the dialog.
    const bool answered = IsShowing();
    YesNoDialog::OnNoClick();
    if (answered) Utils::SetAskRateTime();
}
