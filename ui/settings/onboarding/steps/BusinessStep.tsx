// Step 2: the business profile; only the name is required.
import type { WizardForm } from "../wizardModel";
import * as T from "../texts";
import { TextField } from "./TextField";

export interface BusinessStepProps {
  form: WizardForm;
  nameError: string | null;
  onField(key: keyof WizardForm & string, value: string): void;
}

export function BusinessStep({ form, nameError, onField }: BusinessStepProps) {
  return (
    <div className="grid gap-4">
      <p className="rounded-md bg-muted/60 p-3 text-sm text-muted-foreground">{T.BUSINESS_HINT}</p>
      <TextField
        label={T.FIELD_COMPANY}
        name="companyName"
        required
        value={form.companyName}
        placeholder={T.FIELD_COMPANY_PLACEHOLDER}
        error={nameError}
        onChange={(v) => onField("companyName", v)}
      />
      <div className="grid gap-4 sm:grid-cols-2">
        <TextField label={T.FIELD_PHONE} name="phone" ltr value={form.phone} onChange={(v) => onField("phone", v)} />
        <TextField
          label={T.FIELD_LOCAL_PHONE}
          name="localPhone"
          ltr
          value={form.localPhone}
          placeholder={T.FIELD_LOCAL_PHONE_PLACEHOLDER}
          onChange={(v) => onField("localPhone", v)}
        />
        <TextField
          label={T.FIELD_NATIONAL_CODE}
          name="nationalCode"
          ltr
          value={form.nationalCode}
          onChange={(v) => onField("nationalCode", v)}
        />
        <TextField label={T.FIELD_EMAIL} name="email" ltr value={form.email} onChange={(v) => onField("email", v)} />
        <TextField label={T.FIELD_WEBSITE} name="website" ltr value={form.website} onChange={(v) => onField("website", v)} />
        <TextField label={T.FIELD_POSTAL_CODE} name="postalCode" ltr value={form.postalCode} onChange={(v) => onField("postalCode", v)} />
      </div>
      <TextField
        label={T.FIELD_ADDRESS}
        name="address"
        value={form.address}
        placeholder={T.FIELD_ADDRESS_PLACEHOLDER}
        onChange={(v) => onField("address", v)}
      />
    </div>
  );
}
