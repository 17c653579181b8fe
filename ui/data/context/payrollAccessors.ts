// The stand-alone payroll wrappers (`usePayroll`): they read no context, so a payroll screen
// works wherever it is mounted.
import {
  addPayrollItem,
  addPersonnel,
  buildMonthlyDraft,
  deletePayrollItem,
  deletePayrollItemsBatch,
  deletePersonnel,
  deletePersonnelBatch,
  findPersonnelDuplicate,
  getActivePersonnel,
  getPayrollItemById,
  getPayrollItems,
  getPayrollItemsPaginated,
  getPayrollSummary,
  getPayrollYearSummary,
  getPersonnel,
  getPersonnelById,
  getPersonnelPaginated,
  markPayrollPaid,
  ratesFor,
  savePayrollRates,
  savePayrollRun,
  setPersonnelActive,
  updatePayrollItem,
  updatePersonnel,
  type PayrollItem,
  type PayrollRatesByYear,
  type Personnel,
} from "../payroll";
import { guarded } from "./guard";
import { dispatchSettingsChanged } from "./settingsEvents";
import { hasError, hasStatus, standAlone } from "./standAlone";

const emptyPage = <T>() => ({ data: [] as T[], totalCount: 0 });

export const payrollAccessors = Object.freeze({
  getPersonnelPaginated: standAlone("fetching paginated personnel", emptyPage<Personnel>, getPersonnelPaginated),
  getPersonnelList: standAlone("fetching personnel", (): Personnel[] => [], getPersonnel),
  getActivePersonnelList: standAlone("fetching active personnel", (): Personnel[] => [], getActivePersonnel),
  getPersonnelById: standAlone("fetching personnel by id", () => null, getPersonnelById),
  findPersonnelDuplicate: standAlone("checking personnel duplicate", () => null, findPersonnelDuplicate),
  addPersonnel: standAlone(
    "adding personnel",
    () => null,
    addPersonnel,
    (answer) => !hasStatus(answer, "exists"),
  ),
  updatePersonnel: standAlone("updating personnel", () => null, updatePersonnel, "always"),
  archivePersonnel: standAlone("archiving personnel", () => null, setPersonnelActive, "always"),
  deletePersonnel: standAlone(
    "deleting personnel",
    () => ({ status: "error" as const }),
    deletePersonnel,
    (answer) => answer === true,
  ),
  deletePersonnelBatch: standAlone(
    "deleting personnel batch",
    () => ({ deleted: [] as string[], skipped: [] as string[] }),
    deletePersonnelBatch,
    "always",
  ),
  getPayrollItems: standAlone("fetching payroll slips", (): PayrollItem[] => [], getPayrollItems),
  getPayrollItemsPaginated: standAlone("fetching paginated payroll slips", emptyPage<PayrollItem>, getPayrollItemsPaginated),
  getPayrollItemById: standAlone("fetching payroll slip", () => null, getPayrollItemById),
  getPayrollSummary: standAlone(
    "fetching payroll summary",
    () => ({ count: 0, gross: 0, net: 0, insuranceEmployee: 0, insuranceEmployer: 0, tax: 0 }),
    getPayrollSummary,
  ),
  addPayrollItem: standAlone(
    "adding payroll slip",
    () => null,
    addPayrollItem,
    (answer) => !hasStatus(answer, "exists") && !hasError(answer),
  ),
  updatePayrollItem: standAlone(
    "updating payroll slip",
    () => null,
    updatePayrollItem,
    (answer) => !hasStatus(answer, "exists") && !hasError(answer),
  ),
  deletePayrollItem: standAlone("deleting payroll slip", () => null, deletePayrollItem, "always"),
  deletePayrollItemsBatch: standAlone("deleting payroll slips batch", () => null, deletePayrollItemsBatch, "always"),
  markPayrollPaid: standAlone("marking payroll slip paid", () => null, markPayrollPaid, "always"),
  getPayrollYearSummary: standAlone(
    "fetching payroll year summary",
    () => ({ person: null, years: [] as number[], year: null, summary: null }),
    getPayrollYearSummary,
  ),
  buildMonthlyDraft: standAlone("building monthly payroll draft", () => null, buildMonthlyDraft),
  savePayrollRun: standAlone(
    "saving payroll run",
    () => ({ saved: [] as PayrollItem[], skipped: [] as { personnelId: string; reason: string }[] }),
    savePayrollRun,
    (answer) => answer.saved.length > 0,
  ),
  ratesFor: standAlone("reading payroll rates", () => null, ratesFor),

  /** The whole stored map of rates, or null. Only a save that succeeded announces the change:
   * a failed one must not lay unsaved rates over the held settings. */
  savePayrollRates(
    year: Parameters<typeof savePayrollRates>[0],
    rates: Parameters<typeof savePayrollRates>[1],
  ): Promise<PayrollRatesByYear | null> {
    return guarded(
      "Error saving payroll rates:",
      () => null,
      async () => {
        const answer = await savePayrollRates(year, rates);
        dispatchSettingsChanged({ key: "payrollRates", value: answer });
        return answer;
      },
    );
  },
});

export type PayrollAccessors = typeof payrollAccessors;

/** The payroll wrappers; usable with or without the provider. */
export function usePayroll(): PayrollAccessors {
  return payrollAccessors;
}
