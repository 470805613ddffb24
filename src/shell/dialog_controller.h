// The scene's dialog manager: makes dialogs from the scene's table of templates, keeps the open ones on a
// stack, settles what happens to the dialog on screen when another is asked for, and tells listeners when the
// first dialog opens and when the last one has closed. While any dialog is open it answers the back key.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/object.h"
#include "progress/event.h"
#include "shell/dialog.h"
#include "shell/dialog_show.h"
#include "shell/dialog_type.h"

namespace engine {
class Engine;
}

class DialogController : public engine::Component, public engine::HasInstance<DialogController> {
public:
    // A dialog template: makes a fresh copy of its object (with a Dialog on it) where the template puts it.
    using Template = std::function<engine::GameObject&(engine::Engine&)>;

    engine::Ref<Dialog> current;
    // The scene's dialogs by name; a name nobody registered has no dialog here.
    using Templates = std::map<DialogType, Template>;
    Templates templates;
    Event<> onDialogsOpened;  // the first dialog opened
    Event<> onDialogsClosed;  // the last one has gone
    // Bottom first. An entry can outlive its dialog (one replaced while it was hiding), so every entry is a
    // handle that knows; a gone entry is dropped, never shown.
    std::vector<engine::Ref<Dialog>> dialogs;

    void Awake() override;
    void Update() override;

    // A new copy of the template of `type` on every call; null when the table has none.
    // Registers (or replaces) the dialog named `type`.
    void Register(DialogType type, Template make) { templates[type] = std::move(make); }
    bool Has(DialogType type) const { return templates.count(type) != 0; }
    Dialog* GetDialog(DialogType type);
    void ShowDialog(DialogType type);
    void ShowDialog(DialogType type, DialogShow option);
    void ShowDialog(Dialog* dialog, DialogShow option);
    void ShowYesNoDialog(const std::string& title, const std::string& content, std::function<void()> onYesListener,
                         std::function<void()> onNoListenter, DialogShow option);
    void ShowOkDialog(const std::string& title, const std::string& content, std::function<void()> onOkListener,
                      DialogShow option);
    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const;
    bool IsDialogShowing(DialogType type) const;

    void OnOneDialogOpened(Dialog& dialog);
    void OnOneDialogClosed(Dialog& dialog);
    // The back key while a dialog is open: the dialog on top answers it.
    void OnBackKey();

    // The dialog on screen, when there is one and it has not been destroyed.
    Dialog* Current() const;
    // The stack as it stands for the player, bottom first: without the entries that have gone or are closing.
    std::vector<const Dialog*> OpenDialogs() const;

private:
    // A new copy of `type` with its title and message filled in, or null.
    Dialog* GetDialogWithText(DialogType type, const std::string& title, const std::string& content);
    static bool Gone(const engine::Ref<Dialog>& entry);
    void DropGoneEntries();
    void ShowPreviousOrFinish();
    void TellOpened();
    void TellClosed();
    bool open_ = false;  // onDialogsOpened was raised and onDialogsClosed not yet
};
