// The instalment accessors: each write announces the change once it has run and answers the
// data layer's answer; a failure is logged and answered with null.
import {
  getAllUnpaidInstallments as readUnpaidPage,
  getInstallmentSalesPaginated as readSalesPage,
  payInstallment,
  removeInstallmentCheque,
  removeInstallmentGroupCheque,
  setInstallmentCheque,
  setInstallmentGroupCheque,
  settleInstallmentDebt,
  syncInstallmentCheques,
  toggleInstallmentChequeCollected,
  type InstallmentSaleRow,
  type UnpaidInstallment,
} from "../instalments";
import type { Page } from "../customers";
import { announceDataUpdated } from "./events";
import { emptyPage, guarded, isRefusal } from "./guard";

/** The write with its failure rule and its announcement; a refusal (`{ error }`) changed
 * nothing and is answered without one. */
function announcedWrite<A extends unknown[], R>(failureLog: string, write: (...args: A) => Promise<R>) {
  return (...args: A): Promise<R | null> =>
    guarded(
      failureLog,
      () => null,
      async () => {
        const answer = await write(...args);
        if (!isRefusal(answer)) announceDataUpdated();
        return answer;
      },
    );
}

export function createInstalmentAccessors() {
  return {
    async getInstallmentSalesPaginated(
      page?: number,
      pageSize?: number,
      search?: string,
      sortBy?: string,
      sortDir?: string,
      status?: string,
    ): Promise<Page<InstallmentSaleRow>> {
      return guarded("Error fetching installment sales:", emptyPage<InstallmentSaleRow>, () =>
        readSalesPage(page, pageSize, search, sortBy, sortDir, status),
      );
    },

    async getAllUnpaidInstallments(page?: number, pageSize?: number): Promise<Page<UnpaidInstallment>> {
      return guarded("Error fetching unpaid installments:", emptyPage<UnpaidInstallment>, () => readUnpaidPage(page, pageSize));
    },

    payInstallment: announcedWrite("Error paying installment:", payInstallment),
    settleInstallmentDebt: announcedWrite("Error settling installment debt:", settleInstallmentDebt),
    setInstallmentCheque: announcedWrite("Error saving installment cheque:", setInstallmentCheque),
    setInstallmentGroupCheque: announcedWrite("Error saving installment group cheque:", setInstallmentGroupCheque),
    toggleInstallmentChequeCollected: announcedWrite("Error toggling installment cheque:", toggleInstallmentChequeCollected),
    removeInstallmentGroupCheque: announcedWrite("Error removing installment group cheque:", removeInstallmentGroupCheque),
    removeInstallmentCheque: announcedWrite("Error removing installment cheque:", removeInstallmentCheque),
    syncInstallmentCheques: announcedWrite("Error syncing installment cheques:", syncInstallmentCheques),
  };
}

export type InstalmentAccessors = ReturnType<typeof createInstalmentAccessors>;
