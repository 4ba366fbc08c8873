#include "discovery/missing_runtime_dialog.h"

#include <utility>

#include "discovery/runtime_question.h"

// Placeholder until the dialog lands.
MissingRuntimeDialog::MissingRuntimeDialog(std::string message, int jvmType)
    : jvmType_(jvmType), message_(std::move(message))
{
}
int MissingRuntimeDialog::showModal(HWND) { return 2; }
void MissingRuntimeDialog::takeChosenFolder(const std::string&) {}

bool askUserForRuntime(const std::string& message, int jvmType, RuntimeChoice&)
{
    MissingRuntimeDialog dialog(message, jvmType);
    return dialog.showModal(GetActiveWindow()) == 1;
}
