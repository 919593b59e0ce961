#pragma once
#include <QString>

// The desktop's secret store (the Secret Service, through QtKeychain), for
// the secrets the program must give back: the SMTP password. QtKeychain's
// jobs are asynchronous; here each call runs its job on the one worker
// thread they all share (it has an event loop of its own) and waits for it,
// so no window event is handled meanwhile. A store that does not answer
// within 30 seconds (time to unlock it) counts as absent, as does a process without a Qt
// application object.
namespace SecretStore {

enum class Outcome {
    Done,
    NotFound,    // the store answered, without that secret
    Unavailable, // no secret store answered (or it refused)
};

struct ReadResult
{
    Outcome outcome = Outcome::Unavailable;
    QString secret;
    QString detail; // why it is unavailable, in the store's own words
};

// The entries are the program's (service "Haverlet"), one per key.
ReadResult read(const QString& key);
Outcome write(const QString& key, const QString& secret);
Outcome remove(const QString& key);

} // namespace SecretStore
