/*
 * Makes dialogs from templates and keeps the open ones in `dialogs`, with the one in front in
 * `current`. A request goes through GetDialog to ShowDialog, which deals with the dialog on
 * screen, subscribes to the new one, stacks it and shows it. When a dialog closes,
 * OnOneDialogClosed pops its entry and ShowPreviousOrFinish brings back the one beneath, or ends
 * the run of dialogs through TellClosed. Update takes the same path for a dialog that was
 * destroyed without closing.
 */
#include "shell/dialog_controller.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "shell/back_key.h"
#include "shell/ok_dialog.h"
#include "shell/yes_no_dialog.h"

void DialogController::Awake() { ClaimInstance(this); }

// A dialog destroyed by someone else never reports its closing; the stack must not wait for it.
void DialogController::Update() {
    if (open_ && !Current()) ShowPreviousOrFinish();
}

Dialog* DialogController::Current() const {
    // Does not ask IsClosing, so a dialog on its way out still counts as on screen for as long as
    // it is `current`.
    return current && !current->gameObject().IsDestroying() ? current.get() : nullptr;
}

// Stricter than Current: a closing dialog is gone too, so the stack never brings back one that is
// already on its way out.
bool DialogController::Gone(const engine::Ref<Dialog>& entry) {
    return !entry || entry->gameObject().IsDestroying() || entry->IsClosing();
}

std::vector<const Dialog*> DialogController::OpenDialogs() const {
    std::vector<const Dialog*> open;
    // Dialogs hidden by STACK are included, as they are still waiting their turn.
    for (const engine::Ref<Dialog>& entry : dialogs)
        if (!Gone(entry)) open.push_back(entry.get());
    return open;
}

void DialogController::DropGoneEntries() { std::erase_if(dialogs, Gone); }

Dialog* DialogController::GetDialog(DialogType type) {
    const auto found = templates.find(type);
    if (found == templates.end() || !found->second) {
        engine::Log("No dialog " + std::string(DialogTypeName(type)) + " in this scene");
        return nullptr;
    }
    engine::GameObject& copy = found->second(engine());
    auto* dialog = copy.GetComponent<Dialog>();
    if (!dialog) {
        engine::Log("The template of dialog " + std::string(DialogTypeName(type)) + " makes no dialog");
        engine().Destroy(copy);
        return nullptr;
    }
    dialog->dialogType = type;
    copy.SetRotation(gameObject().Rotation());
    return dialog;
}

Dialog* DialogController::GetDialogWithText(DialogType type, const std::string& title, const std::string& content) {
    Dialog* dialog = GetDialog(type);
    if (!dialog) return nullptr;
    if (dialog->title) dialog->title->text = title;
    if (dialog->message) dialog->message->text = content;
    return dialog;
}

// The copy is made before the option is looked at, so a refused request still builds one, which
// ShowDialog destroys. A null from GetDialog ends there too.
void DialogController::ShowDialog(DialogType type) { ShowDialog(GetDialog(type), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING); }

void DialogController::ShowDialog(DialogType type, DialogShow option) { ShowDialog(GetDialog(type), option); }

// Takes charge of `dialog`: it is either shown or, when refused, destroyed, so callers must not
// count on the pointer afterwards.
void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!dialog) return;
    if (Dialog* onScreen = Current()) {
        if (onScreen == dialog) return;
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
                engine().Destroy(dialog->gameObject());
                return;
            case DialogShow::REPLACE_CURRENT:
                onScreen->Close();
                break;
            case DialogShow::STACK:
                onScreen->Hide();
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT:
                break;
        }
    }
    // Set before Show and TellOpened, so listeners that ask IsDialogShowing already find the new
    // dialog.
    current = dialog;
    // A dialog coming back from the stack already has its subscriptions and its entry; adding them
    // again would stack it twice.
    if (option != DialogShow::SHOW_PREVIOUS) {
        // The callbacks hold a handle rather than `this`, so a dialog that outlives the manager
        // calls nothing.
        const engine::Ref<DialogController> self(this);
        dialog->onDialogOpened.Subscribe([self](Dialog& d) {
            if (self) self->OnOneDialogOpened(d);
        });
        dialog->onDialogClosed.Subscribe([self](Dialog& d) {
            if (self) self->OnOneDialogClosed(d);
        });
        dialogs.emplace_back(dialog);
    } else if (dialog->IsShowing()) {
        // Left on screen under an OVER_CURRENT dialog: it stays as it is rather than popping in again.
        TellOpened();
        return;
    } else if (!dialog->gameObject().activeSelf()) {
        // Hidden by STACK: back in sight, and its animation at rest so that it can show again.
        dialog->gameObject().SetActive(true);
        if (dialog->anim) dialog->anim->Play(Dialog::IDLE_STATE);
    }
    dialog->Show();
    TellOpened();
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener, std::function<void()> onNoListenter,
                                       DialogShow option) {
    Dialog* dialog = GetDialogWithText(DialogType::YesNo, title, content);
    if (!dialog) return;
    // The listeners go in before the dialog is shown. A template that makes another kind of dialog
    // is still shown, without them.
    if (auto* yesNo = dynamic_cast<YesNoDialog*>(dialog)) {
        yesNo->onYesClick = std::move(onYesListener);
        yesNo->onNoClick = std::move(onNoListenter);
    }
    ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
    Dialog* dialog = GetDialogWithText(DialogType::Ok, title, content);
    if (!dialog) return;
    if (auto* ok = dynamic_cast<OkDialog*>(dialog)) ok->onOkClick = std::move(onOkListener);
    ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* dialog = Current()) dialog->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks at the front dialog alone; one of this type lower in the stack stays.
    if (Dialog* dialog = Current(); dialog && dialog->dialogType == type) dialog->Close();
}

bool DialogController::IsDialogShowing() const { return Current() != nullptr; }

bool DialogController::IsDialogShowing(DialogType type) const {
    const Dialog* dialog = Current();
    return dialog && dialog->dialogType == type;
}

void DialogController::OnOneDialogOpened(Dialog&) {}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
    // A dialog that was no longer current (replaced while hiding) leaves the stack alone; its entry is
    // dropped once it has gone.
    if (&dialog != current.get()) return;
    // Cleared first so that ShowDialog finds nobody on screen when it brings the previous dialog
    // back. With A under B, closing B pops B's entry and shows A again.
    current.reset();
    if (!dialogs.empty()) dialogs.pop_back();
    ShowPreviousOrFinish();
}

void DialogController::ShowPreviousOrFinish() {
    // Afterwards the back entry is a living dialog that is not closing, so it can be shown without
    // another check.
    DropGoneEntries();
    if (dialogs.empty()) {
        current.reset();
        TellClosed();
        return;
    }
    ShowDialog(dialogs.back().get(), DialogShow::SHOW_PREVIOUS);
}

void DialogController::OnBackKey() {
    if (Dialog* dialog = Current()) dialog->OnBackKey();
}

void DialogController::TellOpened() {
    // Further dialogs opened during the same run raise nothing and add no second back key handler.
    if (open_) return;
    open_ = true;
    // Newest handler first: while dialogs are open the key is theirs, then it goes back to the scene.
    BackKey::Listen(*this, [this] { OnBackKey(); });
    onDialogsOpened.Raise();
}

void DialogController::TellClosed() {
    if (!open_) return;
    // The flag and the handler are cleared before the event, so a listener that opens a new dialog
    // starts a fresh run; forgetting afterwards would drop the handler that run had just
    // registered.
    open_ = false;
    BackKey::Forget(*this);
    onDialogsClosed.Raise();
}
