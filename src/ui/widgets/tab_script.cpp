/*
 * Keeps a tab's picture and title colour in step with whether it is chosen. It starts deselected,
 * once the image and label exist to be painted.
 */
#include "ui/widgets/tab_script.h"

#include "ui/parts.h"

void TabScript::OnAttach() {
    Widget::OnAttach();
    _bg = Object().Add<Image>();
    _txtTitle = AddText(Object(), "Text", {}, title, Theme::Heading);
    SetDeselected();
}

void TabScript::SetSelected() {
    _bg->Sprite = _selectedSprite;
    _txtTitle->Tint = DataConfig::Instance().SelectedTxtColor;
    Object().SetAsLastSibling();
}

void TabScript::SetDeselected() {
    _bg->Sprite = _deselectedSprite;
    _txtTitle->Tint = DataConfig::Instance().DeselectedTxtColor;
}
