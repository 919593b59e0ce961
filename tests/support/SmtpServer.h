#pragma once
// A real SMTP server (Debian's aiosmtpd) on 127.0.0.1 and a free port,
// started by the test and stopped with it; what it saw is read back as JSON
// (tests/support/smtp_server.py lists the options and events).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class SmtpServer
{
public:
    explicit SmtpServer(const QStringList& options = {})
    {
        m_process.setProgram("/usr/bin/python3");
        m_process.setArguments(QStringList{HAVERLET_SMTP_SERVER, "--out", outFile()} + options);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (m_process.waitForStarted(10000))
            while (m_port == 0 && m_process.waitForReadyRead(20000)) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("PORT "))
                    m_port = line.mid(5).toInt();
            }
    }
    ~SmtpServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    int port() const { return m_port; }
    QString address() const { return QString("127.0.0.1:%1").arg(m_port); }

    // Every event so far, or those of one kind ("message", "connection", "auth").
    QList<QJsonObject> events(const QString& kind = {}) const
    {
        QList<QJsonObject> out;
        QFile f(outFile());
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QJsonObject e = QJsonDocument::fromJson(line).object();
            if (!e.isEmpty() && (kind.isEmpty() || e["event"].toString() == kind))
                out << e;
        }
        return out;
    }
    QList<QJsonObject> messages() const { return events("message"); }

    // A certificate for 127.0.0.1 made now, and its key: {cert, key}.
    static std::pair<QString, QString> makeCertificate(const QTemporaryDir& dir)
    {
        const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
        openssl.waitForFinished(60000);
        return {cert, key};
    }

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        ::bind(s, reinterpret_cast<sockaddr*>(&a), size);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
        ::close(s); // nothing listens there any more
        return ntohs(a.sin_port);
    }

private:
    QString outFile() const { return m_dir.filePath("events.jsonl"); }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
