/*
 * Logs text "ready" under caption "Ads" as "DEBUG MESSAGE: Ads: ready"; an empty caption drops its
 * colon.
 */
#include "tools/UIDbgMsgDialog.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(UIDbgMsgDialog);

void UIDbgMsgDialog::Show(const std::string& msg, const std::string& caption) {
    Log::Info("DEBUG MESSAGE: " + caption + (caption.empty() ? "" : ": ") + msg);
}

}  // namespace tp
