#include "MessageBox.h"

#include "MessageForm.h"
#include "ModalScope.h"

namespace Boxes {

TModalResult RunMessageBox(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    ModalScope scope;
    TMessageForm form(text, type, buttons, scope.owner());
    const TModalResult result = form.run();
    scope.setReactivatePrevious(form.wasActiveAtClose());
    return result;
}

void ShowNotice(const QString &text)
{
    RunMessageBox(text, TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK});
}

void ShowInfo(const QString &text)
{
    RunMessageBox(text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

TModalResult AskYesNo(const QString &text)
{
    return RunMessageBox(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
}

} // namespace Boxes
