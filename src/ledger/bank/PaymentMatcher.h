#pragma once
#include "ledger/bank/BankStatement.h"

#include <QHash>
#include <QString>
#include <vector>

class Store;

// Why a statement line is taken for a tenant's payment, surest first.
enum class MatchRule { None, Reference, Payer, Name, Amount };

// How sure each rule is, 0 to 100. Posting without review takes, by default,
// only the two that the landlord or the tenant set up on purpose.
int ConfidenceOf(MatchRule rule);
constexpr int DefaultMinConfidence = 90;
// "reference", "payer", "name", "amount"; "" for None.
QString RuleName(MatchRule rule);

struct PaymentMatch
{
    QString TenantID; // empty when nothing matched
    MatchRule rule = MatchRule::None;
    int confidence = 0;
    QString reason; // in the program's words, for the review and the JSON

    bool found() const { return !TenantID.isEmpty(); }
};

// Proposes a tenant for each credit of a statement by, in order: the tenant's
// payment reference in the line, in any letter case; a payer name remembered from an earlier
// import; the tenant's first and last name in the line; an amount equal to
// the tenant's balance due. A rule that finds two tenants finds none. The
// tenants, references, payers and balances are read and indexed once, so a
// line costs the same however many tenants the books hold.
class PaymentMatcher
{
public:
    explicit PaymentMatcher(Store& store);
    PaymentMatch match(const StatementLine& line) const;
    // A payer tied to a tenant during this import counts for its later lines.
    void rememberPayer(const QString& payer, const QString& tenantId);

private:
    struct Person
    {
        QString id, first;
    };
    // Upper-case reference -> its tenants: two where books kept before
    // references were unique in any letter case hold "ab1" and "AB1".
    QHash<QString, QStringList> m_references;
    QHash<QString, QString> m_payers;                 // PayerKey -> tenant
    QHash<QString, std::vector<Person>> m_byLastName; // upper-case last name
    QHash<qint64, std::vector<QString>> m_byDue;      // cents due -> tenants
    QHash<QString, QString> m_names;                  // tenant -> "First Last"
};
