// Sample books to try the program on: demo.
#include "cli/Command.h"

#include "app/actions/Demo.h"
#include "store/Words.h"

namespace {

// Each count starts from DemoOptions' own default, which is replaced only when its option is
// given.
void demo(Context& c)
{
    DemoOptions options;
    options.tenants = c.args.optInteger("tenants").value_or(options.tenants);
    options.months = c.args.optInteger("months").value_or(options.months);
    options.seed = c.args.optInteger("seed").value_or(options.seed);
    // The ranges are checked before BuildDemo runs, so --tenants 0 or a value above MaxTenants is
    // refused without touching the books.
    if (options.tenants < 1 || options.tenants > DemoOptions::MaxTenants)
        throw UsageError(QString("--tenants must be from 1 to %1").arg(DemoOptions::MaxTenants));
    if (options.months < 1 || options.months > DemoOptions::MaxMonths)
        throw UsageError(QString("--months must be from 1 to %1").arg(DemoOptions::MaxMonths));
    const DemoSummary s = BuildDemo(c.store, options);
    // Every count is printed through a plural-aware %n form; items, entries and payments are cast
    // to int for it.
    c.out << Words::tr("%1, %2, %3, %4")
                 .arg(Words::tr("%n tenant(s)", nullptr, s.tenants), Words::tr("%n item(s)", nullptr, int(s.items)),
                      Words::tr("%n bill entry(ies)", nullptr, int(s.entries)),
                      Words::tr("%n payment(s)", nullptr, int(s.payments)))
          << '\n';
}

} // namespace

std::vector<Command> DemoCommands()
{
    using K = ValueKind;
    return {
        {.name = "demo",
         .description = "Fills empty books with a plausible landlord's books ending this month, payments included "
                        "(most tenants pay what they owe within the month, some late or in part, a few not at all), "
                        "and prints what it made. The same seed makes the same books. All in one unit of work: "
                        "stopped part-way, the books stay empty.",
         .options = {option("tenants", "N",
                            QString("how many tenants, 1 to %1 (40 unless given)").arg(DemoOptions::MaxTenants),
                            K::Integer),
                     option("months", "M",
                            QString("how many months, 1 to %1 (12 unless given)").arg(DemoOptions::MaxMonths),
                            K::Integer),
                     option("seed", "S", "the seed of its random choices (1 unless given)", K::Integer)},
         .run = demo},
    };
}
