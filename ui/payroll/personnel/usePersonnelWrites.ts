// The personnel tab's writes and what each answers the user: add and edit with the duplicate
// check, archive and restore, delete (a person with slips is only archived) and batch delete.
import { useCallback } from "react";
import { toast } from "sonner";
import { usePayroll } from "../../data/context";
import type { Personnel } from "../../data/payroll";
import { duplicateMessage, normalisePersonnelForm, type PersonnelFormValues } from "./personnelForm";
import { PERSONNEL_TEXTS as T } from "./texts";

const F = T.form;

export type DeleteAnswer = "deleted" | "has_slips" | "failed";

export function usePersonnelWrites(reload: () => Promise<void>) {
  const payroll = usePayroll();

  const save = useCallback(
    async (values: PersonnelFormValues, person: Personnel | null): Promise<boolean> => {
      const fields = normalisePersonnelForm(values);
      if (!fields.name) {
        toast.warning(F.needName);
        return false;
      }
      if (person === null) {
        const answer = await payroll.addPersonnel(fields);
        if (answer === null) {
          toast.error(F.addFailed);
          return false;
        }
        if ("status" in answer) {
          toast.warning(duplicateMessage(answer.field, answer.by?.name));
          return false;
        }
        toast.success(F.added, { description: T.nameOf(answer.name) });
      } else {
        const duplicate = await payroll.findPersonnelDuplicate(fields, person.id);
        if (duplicate) {
          toast.warning(duplicateMessage(duplicate.field, duplicate.party?.name));
          return false;
        }
        const updated = await payroll.updatePersonnel(person.id, fields);
        if (!updated) {
          toast.error(F.editFailed);
          return false;
        }
        toast.success(F.edited);
      }
      await reload();
      return true;
    },
    [payroll, reload],
  );

  const setActive = useCallback(
    async (person: Personnel, active: boolean): Promise<boolean> => {
      const answer = await payroll.archivePersonnel(person.id, active);
      if (answer !== true) {
        toast.error(active ? T.restoreFailed : T.archiveFailed);
        return false;
      }
      toast.success(active ? T.restored : T.archived_, { description: T.nameOf(person.name) });
      await reload();
      return true;
    },
    [payroll, reload],
  );

  const countSlips = useCallback(
    async (person: Personnel): Promise<number> => (await payroll.getPayrollItems({ personnelId: person.id })).length,
    [payroll],
  );

  const remove = useCallback(
    async (person: Personnel): Promise<DeleteAnswer> => {
      const answer = await payroll.deletePersonnel(person.id);
      if (answer === true) {
        toast.success(T.deleted, { description: T.nameOf(person.name) });
        await reload();
        return "deleted";
      }
      if (answer && typeof answer === "object" && "status" in answer && answer.status === "has_slips") {
        toast.warning(T.deleteHasSlips);
        return "has_slips";
      }
      toast.error(T.deleteFailed);
      return "failed";
    },
    [payroll, reload],
  );

  const removeBatch = useCallback(
    async (ids: readonly string[]): Promise<void> => {
      let answer: { deleted: string[]; skipped: string[] };
      try {
        answer = await payroll.deletePersonnelBatch([...ids]);
      } catch (error) {
        console.error("Could not delete the personnel batch:", error);
        toast.error(T.batchFailed);
        return;
      }
      const deleted = answer.deleted.length;
      const skipped = answer.skipped.length;
      if (deleted === 0 && skipped > 0) toast.warning(T.batchNone(skipped));
      else if (deleted === 0) toast.error(T.batchFailed);
      else if (skipped > 0) toast.success(T.batchSome(deleted), { description: T.batchSkipped(skipped) });
      else toast.success(T.batchAll(deleted));
      await reload();
    },
    [payroll, reload],
  );

  return { save, setActive, countSlips, remove, removeBatch };
}
