// Mail to the tenant-referral service: referral request and message.
#include "cli/Command.h"

#include "app/Product.h"
#include "app/ReferralContact.h"
#include "ledger/common/Refusal.h"
#include "mail/MailSender.h"

namespace {

// Sends one message to the referral service as the contact window does; a
// failure is refused with the window's words and the server's reason.
void sendToReferralService(Context& c, const MailMessage& message, const QString& connectFailed, const QString& sent)
{
    // The sender is built from the referral mail settings in the store each time a message is
    // sent.
    MailSender sender(ReferralMailSettings(c.store));
    const MailResult result = sender.send(message);
    // The window's connect-failure text is handed to failureText, which combines it with the
    // server's reason. The success text is printed only after a successful send.
    if (!result.sent())
        throw Refusal(result.failureText(connectFailed));
    c.out << sent << '\n';
}

void referralRequest(Context& c)
{
    // Validated before the owner is read or any mail is built. It gets the phone and only whether
    // --time-from was given.
    CheckReferralRequest(c.args.text("phone"), c.args.has("time-from"));
    const ReferralOwner owner = ReadReferralOwner(c.store);
    QStringList note;
    // The user's note comes first and the owner's lines after it. They are joined with newlines
    // into the request's note.
    if (c.args.has("note"))
        note << c.args.text("note");
    note << ReferralNoteLines(owner);
    // Built from --anytime and both times. --time-from is still needed when --anytime is set.
    const QString time = ReferralTimeLine(c.args.has("anytime"), c.args.text("time-from"), c.args.text("time-to"));
    sendToReferralService(c,
                          ReferralRequest(owner, c.args.text("to", ReferralServiceMailbox()),
                                          c.args.text("member", ReferralMemberNumber()), c.args.text("phone"), time,
                                          note.join('\n')),
                          ReferralText::RequestConnectFailed, ReferralText::RequestSent);
}

void referralMessage(Context& c)
{
    // Subject and text are checked before anything is sent.
    CheckReferralMessage(c.args.text("subject"), c.args.text("message"));
    sendToReferralService(c,
                          ReferralMessage(ReadReferralOwner(c.store), c.args.text("to", ReferralServiceMailbox()),
                                          c.args.text("subject"), c.args.text("message")),
                          ReferralText::MessageConnectFailed, ReferralText::MessageSent);
}

// The same --to option is shared by both referral commands.
const OptionDef to = option("to", "ADDRESS", "another mailbox of the service");

} // namespace

// Both commands are marked writes = false. Each help text embeds the source of its success
// message, so the help shows the line that is printed.
std::vector<Command> ReferralCommands()
{
    return {
        {.name = "referral request",
         .description = "Asks the tenant-referral service for tenants, as \"Contact Referral Service\" does: the "
                        "owner's name and address from the settings, the phone, the times to call and the note. "
                        "Prints \""
             + QString(ReferralText::RequestSent.source) + "\"; a failed send exits 1 with the reason.",
         .options = {option("phone", "S", "the phone number to call"),
                     option("time-from", "S", "the time from which to call (needed, also with --anytime)"),
                     option("time-to", "S", "the time until which to call"), flag("anytime", "call at any time"),
                     option("note", "S", "a note, followed by the request's own lines"),
                     option("member", "N", "another member number"), to},
         .run = referralRequest,
         .neededOptions = {"phone", "time-from"},
         .writes = false},
        {.name = "referral message",
         .description = "Sends the referral service a message of your own; prints \""
             + QString(ReferralText::MessageSent.source) + "\".",
         .options = {option("subject", "S", "the subject"), option("message", "S", "the text"), to},
         .run = referralMessage,
         .neededOptions = {"subject", "message"},
         .writes = false},
    };
}
