/*
 * Switches a button between on and off, changing its pressability, pictures and label colours in
 * one call and skipping references that are empty.
 */
#include "map/c_button.h"

#include "engine/renderers.h"
#include "engine/ui.h"

void CButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void CButton::SetActiveState(bool on) {
    active = on;
    if (button) button->interactable = on;
    for (const Image& i : images)
        if (i.image) i.image->picture = on ? i.activeSprite : i.inactiveSprite;
    for (const Text& t : texts)
        if (t.text) t.text->color = on ? t.activeColor : t.inactiveColor;
}
