// The installed mail and WhatsApp senders and the two calls that hand them a message, to the
// SMTP server and the gateway when none is installed.
#include "output/message_senders.h"

#include "core/main_thread.h"
#include "output/smtp_mail.h"
#include "output/whats_gateway.h"

namespace qzv {

namespace {

// An empty member means that no sender of that kind is installed.
struct Installed_Senders {
    T_Smtp_Mail_Sender mail;
    T_Whats_Sender whats;
};

Installed_Senders& senders() {
    // The installed senders have no lock; each access in this file comes through here, so this
    // check holds them to the main thread.
    Assert_Main_Thread();
    static Installed_Senders installed;
    return installed;
}

}  // namespace

// Hands back the sender that was installed, so that a caller can put it back later. Passing an
// empty one returns Send_Smtp_Mail to the SMTP server.
T_Smtp_Mail_Sender Set_Smtp_Mail_Sender(T_Smtp_Mail_Sender sender) {
    T_Smtp_Mail_Sender old = std::move(senders().mail);
    senders().mail = std::move(sender);
    return old;
}

T_Whats_Sender Set_Whats_Sender(T_Whats_Sender sender) {
    T_Whats_Sender old = std::move(senders().whats);
    senders().whats = std::move(sender);
    return old;
}

int Send_Smtp_Mail(std::string_view server, int port, std::string_view user_name,
                   std::string_view password, std::string_view sender, std::string_view receiver,
                   std::string_view subject, std::string_view body, int mode,
                   const std::vector<std::string>& attachments, std::string* error) {
    // The values are matched to the fields by position, and many neighbours are texts, so a
    // changed order would compile and mix them up. The mail holds its own copies of the texts.
    const T_Smtp_Mail mail{std::string(server),
                           port,
                           std::string(user_name),
                           std::string(password),
                           std::string(sender),
                           std::string(receiver),
                           std::string(subject),
                           std::string(body),
                           mode,
                           attachments};
    const T_Smtp_Mail_Sender& send = senders().mail;
    // An installed sender receives only the mail; `error` is passed on just to the direct SMTP
    // call.
    return send ? send(mail) : Smtp_Send_Mail(mail, error);
}

int Whats_Send_Message(std::string_view provider_url, std::string_view user_id,
                       std::string_view token, std::string_view receiver, std::string_view text) {
    if (const T_Whats_Sender& send = senders().whats)
        return send(T_Whats_Message{std::string(provider_url), std::string(user_id),
                                    std::string(token), std::string(receiver), std::string(text)});
    // Required by the gateway call but not handed on: the caller gets the code alone.
    std::string message;
    // The longer argument list selects the gateway's overload, so this is no call to itself. It
    // takes the text before the receiver, the reverse of this function's order.
    return Whats_Send_Message(provider_url, user_id, token, message, nullptr, "", text, receiver);
}

}  // namespace qzv
