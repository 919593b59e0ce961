"""A real SMTP server on 127.0.0.1 for the mail tests (aiosmtpd).

Prints "PORT n" once it listens and writes one JSON line per event to --out:
  {"event": "connection"}                   a new connection's first EHLO/HELO
  {"event": "auth", "tls": bool}            a login attempt
  {"event": "message", "from", "to", "tls", "headers": {...}, "content_type",
   "text", "html", "parts": [content types], "pictures": [{"content_id",
   "filename", "base64"}], "form": {...}} a message taken
"form" is what Python's email package finds wrong with the message as it came:
  "defects" (the parser's defects of every part), "longest_header_line",
  "longest_body_line", "bare_lf" (a line break that is not CRLF),
  "qp_line_feed" (a line break written =0A inside quoted-printable).
Options: --tls CERT KEY (offer STARTTLS), --smtps CERT KEY (TLS from the first
byte, on the free port), --require-tls, --auth USER:PASSWORD,
--plain-auth (take a login without TLS), --reject ADDRESS (550 for it),
--hang (accept connections and never answer), --hang-data (stop answering
once a message's content is sent), --refuse-starttls (offer STARTTLS, then
refuse it; with --tls).
"""
import argparse
import base64
import asyncio
import json
import logging
import socket
import ssl
import sys
import threading
import time
import warnings
from email import policy
from email.parser import BytesParser

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class RefusingStartTls(SMTP):
    """Offers STARTTLS (it has a TLS context) and refuses it when asked."""

    async def smtp_STARTTLS(self, arg):
        await self.push("454 4.7.0 TLS not available due to temporary reason")


class RefusingController(Controller):
    def factory(self):
        return RefusingStartTls(self.handler, **self.SMTP_kwargs)


class Recorder:
    def __init__(self, out, reject, hang_data=False):
        self.out = out
        self.reject = reject
        self.hang_data = hang_data
        self.sessions = set()
        self.lock = threading.Lock()

    def write(self, record):
        with self.lock, open(self.out, "a", encoding="utf-8") as f:
            f.write(json.dumps(record) + "\n")

    def seen(self, session):
        if id(session) not in self.sessions:
            self.sessions.add(id(session))
            self.write({"event": "connection"})

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        self.seen(session)
        session.host_name = hostname
        return responses

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == self.reject:
            return "550 5.1.1 <%s>: Recipient address rejected: no such mailbox" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.hang_data:
            await asyncio.sleep(3600)
        message = BytesParser(policy=policy.default).parsebytes(envelope.original_content)
        text = message.get_body(preferencelist=("plain",))
        html = message.get_body(preferencelist=("html",))
        self.write({
            "event": "message",
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "tls": encrypted(server, session),
            "headers": {k: str(v) for k, v in message.items()},
            "raw_headers": envelope.original_content.split(b"\r\n\r\n")[0].decode("ascii", "replace"),
            "content_type": message.get_content_type(),
            "text": lines_of(text),
            "text_type": content_type(text),
            "html": lines_of(html),
            "html_type": content_type(html),
            "parts": [p.get_content_type() for p in message.walk()],
            "pictures": [{"content_id": p.get("Content-ID", ""), "filename": p.get_filename() or "",
                          "base64": base64.b64encode(p.get_content()).decode("ascii")}
                         for p in message.walk() if p.get_content_maintype() == "image"],
            "form": form_of(envelope.original_content, message),
        })
        return "250 Message accepted for delivery"


def encrypted(server, session):
    # STARTTLS sets session.ssl; TLS from the first byte shows on the transport.
    return session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None


def lines_of(part):
    # A reader's text: CRLF line breaks read as plain line breaks.
    return part.get_content().replace("\r\n", "\n") if part is not None else None


def form_of(raw, message):
    head, _, body = raw.partition(b"\r\n\r\n")
    return {
        "defects": [type(d).__name__ for part in message.walk() for d in part.defects],
        "longest_header_line": max(len(line) for line in head.split(b"\r\n")),
        "longest_body_line": max((len(line) for line in body.split(b"\r\n")), default=0),
        "bare_lf": raw.replace(b"\r\n", b"").find(b"\n") >= 0,
        "qp_line_feed": b"=0A" in raw.upper(),
    }


def content_type(part):
    if part is None:
        return None
    return "%s; charset=%s" % (part.get_content_type(), part.get_content_charset())


def authenticator_for(recorder, user, password):
    def authenticate(server, session, envelope, mechanism, auth_data):
        recorder.write({"event": "auth", "tls": encrypted(server, session)})
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user
              and auth_data.password.decode() == password)
        return AuthResult(success=ok, handled=False)
    return authenticate


def hang(port):
    listener = socket.socket()
    listener.bind(("127.0.0.1", port))
    listener.listen(5)
    print("PORT %d" % port, flush=True)
    kept = []
    while True:
        connection, _ = listener.accept()
        kept.append(connection)  # open, and never a word


def main():
    # Failed handshakes the tests cause on purpose are not news.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--tls", nargs=2)
    parser.add_argument("--smtps", nargs=2)
    parser.add_argument("--require-tls", action="store_true")
    parser.add_argument("--auth")
    parser.add_argument("--plain-auth", action="store_true")
    parser.add_argument("--reject")
    parser.add_argument("--hang", action="store_true")
    parser.add_argument("--hang-data", action="store_true")
    parser.add_argument("--refuse-starttls", action="store_true")
    args = parser.parse_args()
    port = free_port()
    if args.hang:
        hang(port)
        return
    recorder = Recorder(args.out, args.reject, args.hang_data)
    options = {}
    if args.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.tls[0], args.tls[1])
        options["tls_context"] = context
        options["require_starttls"] = args.require_tls
    if args.smtps:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.smtps[0], args.smtps[1])
        options["ssl_context"] = context
    if args.auth:
        user, password = args.auth.split(":", 1)
        options["authenticator"] = authenticator_for(recorder, user, password)
        options["auth_required"] = True
        options["auth_require_tls"] = not args.plain_auth
    kind = RefusingController if args.refuse_starttls else Controller
    controller = kind(recorder, hostname="127.0.0.1", port=port, **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())
