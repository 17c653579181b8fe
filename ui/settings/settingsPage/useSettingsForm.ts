// The one form the business, bank and print tabs share: taken once from the held settings,
// saved as a batch of the keys it edits. Every save checks the business name and the bank
// accounts, whichever tab it comes from, and deletes the image files the save left unused.
import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { deleteUploadedFile } from "../../data/uploads";
import { BANK_WARNING_TITLE, bankAccountProblems, firstRefusedAccountId } from "../fields/bankChecks";
import { COMPANY_NAME_REQUIRED } from "../fields/companyName";
import { changedBatch, type ImageKey, imagePaths, imagesToDelete, type SettingsForm, startNumberProblem } from "./settingsForm";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface SettingsFormState {
  form: SettingsForm;
  setField: <K extends keyof SettingsForm>(key: K, value: SettingsForm[K]) => void;
  patch: (change: Partial<SettingsForm>) => void;
  setImage: (key: ImageKey, path: string) => void;
  /** Checks and writes the form; true when it was written. */
  save: (successMessage: string) => Promise<boolean>;
  saving: boolean;
}

export const BANK_WARNING_MS = 5000;

/** `onBankRefused` is told which account stopped a save, from whichever tab it came. */
export function useSettingsForm(taken: SettingsForm, onBankRefused?: (accountId: string) => void): SettingsFormState {
  const { updateSettings } = useSettings();
  const [form, setForm] = useState<SettingsForm>(taken);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const formRef = useRef(form);
  formRef.current = form;
  // The image files as the settings point to them, and those copied during this visit.
  const storedImages = useRef(imagePaths(taken));
  const copied = useRef<string[]>([]);
  // The form as last written (or as taken): a save sends only what differs from it.
  const written = useRef(taken);

  const patch = useCallback((change: Partial<SettingsForm>) => {
    setForm((current) => {
      const next = { ...current, ...change } as SettingsForm;
      formRef.current = next;
      return next;
    });
  }, []);

  const setField = useCallback(
    <K extends keyof SettingsForm>(key: K, value: SettingsForm[K]) => patch({ [key]: value } as Partial<SettingsForm>),
    [patch],
  );

  const setImage = useCallback(
    (key: ImageKey, path: string) => {
      if (path) copied.current.push(path);
      patch({ [key]: path } as Partial<SettingsForm>);
    },
    [patch],
  );

  const save = useCallback(
    async (successMessage: string) => {
      const current = formRef.current;
      // An empty name would read as "no business yet" and send the program back to set-up.
      if (typeof current.companyName !== "string" || current.companyName.trim() === "") {
        toast.error(COMPANY_NAME_REQUIRED);
        return false;
      }
      // A refused start number is not replaced by 1 behind the user's back.
      const startRefused = current.useInvoiceSequence !== false ? startNumberProblem(current.invoiceNumbering) : null;
      if (startRefused) {
        toast.error(startRefused);
        return false;
      }
      const accounts = Array.isArray(current.bankDetails) ? current.bankDetails : [];
      const problems = bankAccountProblems(accounts);
      if (problems.length > 0) {
        // An account stored before the checks (or by a restored archive) is mended on the bank tab.
        const refused = firstRefusedAccountId(accounts);
        if (refused !== null) onBankRefused?.(refused);
        toast.error(BANK_WARNING_TITLE, {
          description: problems.map((line) => `• ${line}`).join("\n"),
          duration: BANK_WARNING_MS,
          className: "whitespace-pre-line",
        });
        return false;
      }
      if (!claimSaving()) return false;
      try {
        const ok = await updateSettings(changedBatch(written.current, current));
        if (!ok) {
          toast.error("خطا در ذخیره تنظیمات");
          return false;
        }
        written.current = current;
        const unused = imagesToDelete(storedImages.current, current, copied.current);
        storedImages.current = imagePaths(current);
        copied.current = [];
        for (const path of unused) {
          await deleteUploadedFile(path).then(
            () => console.info("Successfully deleted image from storage."),
            (err: unknown) => console.warn("Could not delete file (it might not exist):", err),
          );
        }
        toast.success(successMessage);
        return true;
      } catch (err) {
        console.error("Error saving settings:", err);
        toast.error("خطا در ذخیره تنظیمات");
        return false;
      } finally {
        setSaving(false);
      }
    },
    [updateSettings, setSaving, claimSaving, onBankRefused],
  );

  return { form, setField, patch, setImage, save, saving };
}
