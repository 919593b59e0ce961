/*
 * Counts the waivers tied to a payment and asks whether to take them back; a failed count counts
 * as zero, so nothing is asked and Keep is returned.
 */
#include "WaiverQuestion.h"

#include "ledger/payments/Waivers.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"

Waived AskWaivedWith(Store& store, qint64 payNo)
{
    int waivers = 0;
    try {
        waivers = WaiverCount(store, payNo);
    } catch (const StoreError&) {
        // The correction that follows fails alike and says why.
    }
    if (waivers > 0 && ShowMsgDlg(WaiverText::takeBackQuestion(), MsgKind::Confirmation, MsgButtons::YesNo) == mrYes)
        return Waived::TakeBack;
    return Waived::Keep;
}
