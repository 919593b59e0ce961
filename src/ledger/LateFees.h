#pragma once

class Store;

// Each pass recomputes, from the due date and today, the late fee of every
// overdue open item whose bill has a rate other than 0, then recalculates
// the balances:
//   days = today − DateDue (≥ 1); term = rate, or Amount × rate / 100 with UsePct "Yes";
//   fee = days × term when OnceLF is "No", otherwise (days div 30 + 1) × term.
void RecalculateGeneralLateFees(Store& store);
// Items are matched with their own tenant's private bill (tenant and BillID).
void RecalculatePrivateLateFees(Store& store);
// Both passes, general first, so a private bill's fee wins for a BillID used by both.
void RecalculateLateFees(Store& store);
